#pragma once
// The one way page text reaches the ResponseStream. A fragment is assembled
// from pieces: fixed page text, in which "%%" stands for one "%", and values
// from the request or the catalogue, which are written exactly as they are.
#include <cstdint>
#include <string>
#include <string_view>

class Fragment {
 public:
  Fragment& Fixed(std::string_view pageText);  // "%%" becomes "%"; a lone "%" stays "%"
  Fragment& Value(std::string_view value);     // byte for byte
  Fragment& Number(std::int64_t value);        // decimal, "-" when negative
  const std::string& Bytes() const { return m_bytes; }

 private:
  std::string m_bytes;
};

void WriteResponseText(const Fragment& fragment);
// A fragment made of one fixed piece.
void WriteResponseText(std::string_view pageText);
