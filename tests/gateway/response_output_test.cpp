/*
 * Checks, through ResponseStream's capture, the exact bytes the gateway sends. Write must turn
 * each line feed into a carriage return plus line feed. Each header writer must emit its header
 * lines and then a blank line. Captured wraps a single write between StartCapture and StopCapture,
 * so each case is compared only with the bytes it produced. Each table pairs a write with its
 * expected output, and a failure prints the case's input or label.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gateway/response_headers.h"
#include "gateway/response_stream.h"

namespace {

// Returns what StopCapture gives back, that is, the bytes write produced after StartCapture.
std::string Captured(const std::function<void()>& write) {
  ResponseStream::StartCapture();
  write();
  return ResponseStream::StopCapture();
}

TEST(ResponseStream, SendsEveryLineFeedAsCarriageReturnLineFeed) {
  struct Case {
    std::string written;
    std::string sent;
  };
  // Only the line feed is expanded. A carriage return already in front of it is kept, so "a\r\nb"
  // becomes "a\r\r\nb". Bytes above 127 pass through unchanged.
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"a\nb", "a\r\nb"},
      {"\n\n", "\r\n\r\n"},
      {"a\rb", "a\rb"},          // a carriage return alone passes unchanged
      {"a\r\nb", "a\r\r\nb"},    // so does one already before a line feed
      {"\xe9\n\xff", "\xe9\r\n\xff"},
  };
  for (const Case& c : cases) {
    // PrintToString shows the input with escapes, so line feeds and high bytes stay readable in a
    // failure message.
    EXPECT_EQ(Captured([&] { ResponseStream::Write(c.written); }), c.sent) << testing::PrintToString(c.written);
  }
}

TEST(ResponseHeaders, EachWriterSendsOneCompleteHeaderBlock) {
  struct Case {
    const char* what;
    std::function<void()> write;
    std::string sent;
  };
  // Each header line ends in CR LF and one more CR LF closes the block, so calling two writers
  // gives two blocks rather than one.
  const Case cases[] = {
      {"content type", [] { WriteContentType("text/html"); }, "Content-type: text/html\r\n\r\n"},
      {"empty type", [] { WriteContentType(""); }, "Content-type: \r\n\r\n"},
      {"location", [] { WriteLocation("/tienda/index.html?a=1&b=2"); },
       "Location: /tienda/index.html?a=1&b=2\r\n\r\n"},
      {"status", [] { WriteStatus(404, "Not Found"); }, "Status: 404 Not Found\r\n\r\n"},
      {"negative status", [] { WriteStatus(-12, "odd"); }, "Status: -12 odd\r\n\r\n"},
      {"empty reason", [] { WriteStatus(204, ""); }, "Status: 204 \r\n\r\n"},
      {"failure status with its content type", [] { WriteStatusWithContentType(503, "Service Unavailable", "text/html"); },
       "Status: 503 Service Unavailable\r\nContent-type: text/html\r\n\r\n"},
      // Arguments are not validated: a line feed ends the header block early.
      {"line feed in the type", [] { WriteContentType("text/html\nX: y"); },
       "Content-type: text/html\r\nX: y\r\n\r\n"},
      // The second header comes after the blank line, inside the body.
      {"two writers", [] { WriteStatus(302, "Found");
         WriteLocation("x.html"); },
       "Status: 302 Found\r\n\r\nLocation: x.html\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Captured(c.write), c.sent) << c.what;
}

// "Content-type: " is 14 bytes and "text/html" is 9, giving 23; the four bytes of CR LF CR LF
// bring the total to 27.
TEST(ResponseHeaders, ContentTypeIsTwentyThreeBytesThenTheBlankLine) {
  const std::string sent = Captured([] { WriteContentType("text/html"); });
  ASSERT_EQ(sent.size(), 27u);
  EXPECT_EQ(sent.substr(23), "\r\n\r\n");
}

}  // namespace
