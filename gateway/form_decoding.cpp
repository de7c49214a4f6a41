#include "gateway/form_decoding.h"

#include <algorithm>
#include <new>

#include "gateway/cgi_environment.h"
#include "gateway/form_entry.h"
#include "gateway/request_stream.h"

constinit const std::array<std::uint8_t, 256> HexDigitValue = [] {
  std::array<std::uint8_t, 256> table{};
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 6; ++i) {
    table['A' + i] = static_cast<std::uint8_t>(10 + i);
    table['a' + i] = static_cast<std::uint8_t>(10 + i);
  }
  return table;
}();

std::optional<std::string> UnescapeFormText(std::string_view source) {
  enum class State { Plain, FirstDigit, SecondDigit };
  try {
    std::string text;
    text.reserve(source.size());
    State state = State::Plain;
    unsigned high = 0;
    for (char c : source) {
      auto byte = static_cast<unsigned char>(c);
      char decoded = c;
      switch (state) {
        case State::Plain:
          if (byte == '%') {
            state = State::FirstDigit;
            continue;
          }
          if (byte == '+') decoded = ' ';
          break;
        case State::FirstDigit:
          high = HexDigitValue[byte];
          state = State::SecondDigit;
          continue;
        case State::SecondDigit:
          decoded = static_cast<char>(16 * high + HexDigitValue[byte]);
          state = State::Plain;
          break;
      }
      // A text ends at its first zero byte: nothing after it is ever seen.
      if (decoded == '\0') break;
      text += decoded;
    }
    return text;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

DecodeResult ParseFormData(std::string_view data) {
  std::size_t p = 0;
  while (p < data.size()) {
    // Only '=' ends a name, so a segment without one runs into the next name.
    std::size_t equals = data.find('=', p);
    if (equals == std::string_view::npos) return DecodeOk;
    std::size_t ampersand = data.find('&', equals + 1);
    std::size_t valueEnd = ampersand == std::string_view::npos ? data.size() : ampersand;

    std::optional<std::string> name = UnescapeFormText(data.substr(p, equals - p));
    if (!name) return DecodeNoMemory;
    std::optional<std::string> value = UnescapeFormText(data.substr(equals + 1, valueEnd - equals - 1));
    if (!value) return DecodeNoMemory;
    try {
      FormEntries.push_back(FormEntry{std::move(*name), std::move(*value)});
    } catch (const std::bad_alloc&) {
      return DecodeNoMemory;
    }
    if (ampersand == std::string_view::npos) return DecodeOk;
    p = ampersand + 1;
  }
  return DecodeOk;
}

DecodeResult DecodeQueryString() {
  const std::string& query = CgiEnvironment.queryString;
  auto length = static_cast<std::size_t>(std::max<std::int32_t>(CgiEnvironment.contentLength, 0));
  return ParseFormData(std::string_view(query).substr(0, length));
}

DecodeResult ReadFormBody() {
  const std::int32_t contentLength = CgiEnvironment.contentLength;
  if (contentLength == 0) return DecodeOk;
  if (contentLength < 0) return DecodeNegativeLength;

  // CONTENT_LENGTH counts the bytes as the web server sends them, so exactly
  // that many are read before the stream's line-end translation applies. The
  // buffer grows by bounded chunks as the bytes arrive, so an announced length
  // costs nothing until the body actually delivers it.
  constexpr std::size_t kChunkSize = 65536;
  const auto wanted = static_cast<std::size_t>(contentLength);
  std::string body;
  try {
    while (body.size() < wanted) {
      const std::size_t already = body.size();
      const std::size_t chunk = std::min(kChunkSize, wanted - already);
      body.resize(already + chunk);
      const std::size_t arrived = RequestStream::ReadReceived(body.data() + already, chunk);
      if (arrived < chunk) return DecodeBodyCutShort;
    }
  } catch (const std::bad_alloc&) {
    return DecodeNoMemory;
  }
  RequestStream::Translate(body);
  return ParseFormData(body);
}
