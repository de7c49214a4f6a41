#pragma once
// Escaping of request and catalogue values, one function per place in the
// page where a value lands. Values in element content are the shop's own
// markup and are written unchanged; every other place goes through here.
#include <string>
#include <string_view>

// A value inside a quoted HTML attribute that the browser shows or submits
// as text (the pager's hidden search field): & < > " ' become entities.
std::string EscapeHtml(std::string_view text);

// One component of a form-urlencoded query: A-Z a-z 0-9 - _ . ~ stay, a space
// becomes "+", every other byte "%XX" with upper-case hex digits.
std::string EncodeQueryComponent(std::string_view text);

// A catalogue value inside a quoted attribute (basket fields, picture source):
// only the two quotes become entities, so entities the shop stores in its
// texts keep working.
std::string EscapeAttributeQuotes(std::string_view text);

// A catalogue value inside a single-quoted JavaScript string of a
// "javascript:" link in a double-quoted href: escaped for the JavaScript
// string, then "%" protected from the URL's percent-decoding, then escaped for
// the attribute, so the script receives exactly the value's bytes.
std::string EscapeJavaScriptLink(std::string_view text);
