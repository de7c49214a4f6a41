// The gateway as the web server sees it: the built probe program runs as a
// real CGI process with a chosen environment and body; its stdout bytes and
// exit status are compared whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/case_name.h"
#include "tests/support/temporary_file.h"

namespace {

// The probe gets the test runner's own environment plus the case's variables, and the body is what
// it receives as its request body.
ProcessResult RunProbe(std::vector<std::string> variables, const std::string& body = {}) {
  std::vector<std::string> environment = InheritedEnvironment();
  environment.insert(environment.end(), variables.begin(), variables.end());
  return RunProcess(ENTRY_PROBE_PATH, environment, body);
}

// One probe run: the added variables, the body, and the whole expected standard output, exit
// status and standard error.
struct EntryCase {
  const char* name;
  std::vector<std::string> environment;
  std::string body;
  std::string expectedOut;  // the probe's report, line ends as they reach the server
  int expectedStatus;
  std::string expectedErr = {};  // standard error: nothing, or why the request was refused
};

// Lets gtest name a case by its name field instead of printing every member.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class DecodedRequest : public testing::TestWithParam<EntryCase> {};

// Exit status 7 is the handler's return in entries mode, so it shows that the handler ran and that
// its result became the process status. Every expected line ends in CR LF because the response
// stream sends each line feed as CR LF.
TEST_P(DecodedRequest, ReachesTheHandlerAsEntriesInArrivalOrder) {
  const EntryCase& c = GetParam();
  ProcessResult result = RunProbe(c.environment, c.body);
  EXPECT_EQ(result.out, c.expectedOut);
  EXPECT_EQ(result.exitStatus, c.expectedStatus);
  EXPECT_EQ(result.err, c.expectedErr);
}

// The form content type that POST cases announce so the body is decoded.
const char* const kForm = "CONTENT_TYPE=application/x-www-form-urlencoded";

INSTANTIATE_TEST_SUITE_P(
    Get, DecodedRequest,
    testing::Values(
        EntryCase{"empty query", {"REQUEST_METHOD=GET", "QUERY_STRING="}, "", "contentLength=0\r\n", 7},
        EntryCase{"no query variable", {"REQUEST_METHOD=GET"}, "", "contentLength=0\r\n", 7},
        EntryCase{"repeated name",
                  {"REQUEST_METHOD=GET", "QUERY_STRING=a=1&a=2"},
                  "",
                  "contentLength=7\r\na=1\r\na=2\r\n",
                  7},
        EntryCase{"parse consequences",
                  {"REQUEST_METHOD=get", "QUERY_STRING=x&y=1&&b=2&c=d=e&=v&n=&last"},
                  "",
                  "contentLength=27\r\nx&y=1\r\n&b=2\r\nc=d=e\r\n=v\r\nn=\r\n",
                  7},
        EntryCase{"escapes",
                  {"REQUEST_METHOD=GET",
                   "QUERY_STRING=t=%41%2B+%e9&u=ab%00cd&v=ab%zzcd&w=%4&%4G=\xe9"},
                  "",
                  "contentLength=43\r\nt=A+ \\xE9\r\nu=ab\r\nv=ab\r\nw=\r\n@=\\xE9\r\n",
                  7},
        EntryCase{"content length replaced by the query length",
                  {"REQUEST_METHOD=GET", "CONTENT_LENGTH=2", "QUERY_STRING=abc=def"},
                  "",
                  "contentLength=7\r\nabc=def\r\n",
                  7}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Post, DecodedRequest,
    testing::Values(
        EntryCase{"body decoded", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=7"}, "a=1&b=2",
                  "contentLength=7\r\na=1\r\nb=2\r\n", 7},
        EntryCase{"method and type in any case",
                  {"REQUEST_METHOD=Post", "CONTENT_TYPE=Application/X-WWW-Form-UrlEncoded", "CONTENT_LENGTH=3"},
                  "a=1",
                  "contentLength=3\r\na=1\r\n",
                  7},
        EntryCase{"bytes beyond the length unread", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH= 3xyz"},
                  "a=1&b=2", "contentLength=3\r\na=1\r\n", 7},
        EntryCase{"length zero", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=0"}, "a=1", "contentLength=0\r\n",
                  7},
        EntryCase{"length unset", {"REQUEST_METHOD=POST", kForm}, "a=1", "contentLength=0\r\n", 7},
        EntryCase{"length not numeric", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=abc"}, "a=1",
                  "contentLength=0\r\n", 7},
        EntryCase{"type with parameters",
                  {"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded; charset=UTF-8",
                   "CONTENT_LENGTH=3"},
                  "a=1",
                  "contentLength=3\r\n",
                  7},
        EntryCase{"other type", {"REQUEST_METHOD=POST", "CONTENT_TYPE=text/plain", "CONTENT_LENGTH=3"}, "a=1",
                  "contentLength=3\r\n", 7},
        // CONTENT_LENGTH counts the bytes as sent; what is decoded is what the
        // stream delivers of them.
        EntryCase{"CR LF arrives as LF", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=8"}, "a=1\r\nb\rc",
                  "contentLength=8\r\na=1\\x0Ab\\x0Dc\r\n", 7},
        EntryCase{"CR LF counted as sent, bytes beyond unread", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=7"},
                  "a=1\r\nb\rc", "contentLength=7\r\na=1\\x0Ab\\x0D\r\n", 7},
        EntryCase{"byte 26 ends the body", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=8"},
                  std::string("a=1\x1a", 4) + "junk", "contentLength=8\r\na=1\r\n", 7},
        EntryCase{"form with CR LF and byte 26 of exactly CONTENT_LENGTH bytes",
                  {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=38"},
                  std::string("TextoABuscar=crema&NumeroPagina=1\r\n\x1a\r\n", 38),
                  "contentLength=38\r\nTextoABuscar=crema\r\nNumeroPagina=1\\x0A\r\n", 7},
        // A carriage return is held back only to see whether a line feed follows.
        EntryCase{"CR at the very end of the input", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=4"}, "a=1\r",
                  "contentLength=4\r\na=1\\x0D\r\n", 7},
        EntryCase{"CR LF split by the end of the body", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=4"},
                  "a=1\r\n", "contentLength=4\r\na=1\\x0D\r\n", 7},
        EntryCase{"CR before byte 26", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=6"},
                  std::string("a=1\r\x1a\n", 6), "contentLength=6\r\na=1\\x0D\r\n", 7},
        EntryCase{"only the last CR pairs with LF", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=7"}, "a=1\r\r\n2",
                  "contentLength=7\r\na=1\\x0D\\x0A2\r\n", 7},
        EntryCase{"raw zero byte ends a value", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=9"},
                  std::string("a=1\0x&b=2", 9), "contentLength=9\r\na=1\r\nb=2\r\n", 7}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Other, DecodedRequest,
    testing::Values(EntryCase{"HEAD decodes the query as GET does", {"REQUEST_METHOD=HEAD", "QUERY_STRING=a=1"}, "",
                              "contentLength=3\r\na=1\r\n", 7},
                    EntryCase{"head in any case", {"REQUEST_METHOD=head", "QUERY_STRING=a=1"}, "",
                              "contentLength=3\r\na=1\r\n", 7},
                    EntryCase{"other methods decode nothing", {"REQUEST_METHOD=PUT", "QUERY_STRING=a=1"}, "",
                              "contentLength=0\r\n", 7},
                    EntryCase{"no method", {"QUERY_STRING=a=1", "CONTENT_LENGTH=12"}, "", "contentLength=12\r\n",
                              7}),
    CaseName());

// Decoding failures end the process with -1 (255 on the wire) before the
// handler runs: nothing at all is written to the response, and standard error
// gets one line saying why.
INSTANTIATE_TEST_SUITE_P(
    Failure, DecodedRequest,
    testing::Values(
        EntryCase{"body shorter than announced", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=10"}, "a=1", "", 255,
                  "entry_probe: the request body ended before the 10 bytes CONTENT_LENGTH announced\n"},
        EntryCase{"body with CR LF one byte short", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=7"}, "a=1\r\nb",
                  "", 255, "entry_probe: the request body ended before the 7 bytes CONTENT_LENGTH announced\n"},
        EntryCase{"negative length", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=-5"}, "a=1", "", 255,
                  "entry_probe: CONTENT_LENGTH -5 is negative\n"},
        // Announcing 2 GB costs nothing: the body is read as it arrives.
        EntryCase{"huge announced length", {"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=2147483647"}, "a=1", "",
                  255, "entry_probe: the request body ended before the 2147483647 bytes CONTENT_LENGTH announced\n"}),
    CaseName());

TEST(ProcessEntry, LargeBodyWithLineEndsAcrossReadChunks) {
  // "a=" plus 70000 copies of "x\r\n" is 2 + 210000 = 210002 raw bytes, so CR LF pairs may
  // straddle the pieces the body is read in. Each pair must still arrive as one line feed.
  std::string body = "a=";
  std::string expected = "contentLength=";
  std::string value;
  for (int i = 0; i < 70000; ++i) {
    body += "x\r\n";
    value += "x\\x0A";
  }
  ProcessResult result = RunProbe({"REQUEST_METHOD=POST", kForm, "CONTENT_LENGTH=210002"}, body);
  EXPECT_EQ(result.exitStatus, 7);
  EXPECT_EQ(result.out, "contentLength=210002\r\na=" + value + "\r\n");
}

// A body the program does not decode is still read to its end before the
// program exits (a web server may break the response otherwise); the entries
// stay those of the query, or none.
TEST(ProcessEntry, ReadsEveryBodyItDoesNotDecode) {
  // The body opens with real form pairs, so any case that decoded it by mistake would show entries
  // in its output.
  const std::string body = "TextoABuscar=crema&NumeroPagina=1" + std::string(300000, 'x');
  const std::string length = "CONTENT_LENGTH=" + std::to_string(body.size());
  const struct {
    std::vector<std::string> environment;
    std::string expectedOut;
  } cases[] = {
      {{"REQUEST_METHOD=POST", "CONTENT_TYPE=application/x-www-form-urlencoded; charset=UTF-8", length},
       "contentLength=" + std::to_string(body.size()) + "\r\n"},
      {{"REQUEST_METHOD=POST", "CONTENT_TYPE=multipart/form-data; boundary=x", length},
       "contentLength=" + std::to_string(body.size()) + "\r\n"},
      {{"REQUEST_METHOD=POST", "CONTENT_TYPE=text/plain", length},
       "contentLength=" + std::to_string(body.size()) + "\r\n"},
      {{"REQUEST_METHOD=POST", length}, "contentLength=" + std::to_string(body.size()) + "\r\n"},
      {{"REQUEST_METHOD=PUT", kForm, length}, "contentLength=" + std::to_string(body.size()) + "\r\n"},
      {{"REQUEST_METHOD=GET", kForm, length, "QUERY_STRING=a=1"}, "contentLength=3\r\na=1\r\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = RunProbe(c.environment, body);
    // inputTaken must equal the whole body in every case, decoded or not, including GET, where the
    // query supplies the entries.
    EXPECT_EQ(result.inputTaken, body.size()) << c.environment[0] << " " << c.environment[1];
    EXPECT_EQ(result.out, c.expectedOut) << c.environment[0] << " " << c.environment[1];
    EXPECT_EQ(result.exitStatus, 7);
  }
}

TEST(ProcessEntry, EnvironmentTextsAreTakenAsTheyStand) {
  // The eighteen texts print in kCgiVariables order. Unset variables print empty, surrounding
  // spaces are kept, and the query is shown still escaped. Exit status 0 is the handler's return
  // outside entries mode.
  ProcessResult result = RunProbe({"PROBE_MODE=environment", "SERVER_SOFTWARE= spaced ", "SERVER_NAME=shop",
                                   "REQUEST_METHOD=HEAD", "QUERY_STRING=a%41=1", "CONTENT_TYPE=text/plain",
                                   "HTTP_USER_AGENT=agent/1.0"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out,
            "SERVER_SOFTWARE= spaced \r\nSERVER_NAME=shop\r\nGATEWAY_INTERFACE=\r\nSERVER_PROTOCOL=\r\n"
            "SERVER_PORT=\r\nREQUEST_METHOD=HEAD\r\nPATH_INFO=\r\nPATH_TRANSLATED=\r\nSCRIPT_NAME=\r\n"
            "QUERY_STRING=a%41=1\r\nREMOTE_HOST=\r\nREMOTE_ADDR=\r\nAUTH_TYPE=\r\nREMOTE_USER=\r\n"
            "REMOTE_IDENT=\r\nCONTENT_TYPE=text/plain\r\nHTTP_ACCEPT=\r\nHTTP_USER_AGENT=agent/1.0\r\n");
}

TEST(ProcessEntry, SearchFieldsAsTheHandlerReadsThem) {
  // Only the first TextoABuscar is read, with line breaks dropped, so "aspi%0D%0Arina" becomes
  // "aspirina". In "+3x" the '+' decodes to a space, which ReadInteger skips before reading 3.
  ProcessResult result = RunProbe({"PROBE_MODE=search_fields", "REQUEST_METHOD=GET",
                                   "QUERY_STRING=TextoABuscar=aspi%0D%0Arina&NumeroPagina=+3x&TextoABuscar=no"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "search=aspirina result=0\r\npage=3\r\n");

  // 60 characters: 48 are kept.
  result = RunProbe({"PROBE_MODE=search_fields", "REQUEST_METHOD=GET",
                     "QUERY_STRING=TextoABuscar=" + std::string(60, 'z')});
  EXPECT_EQ(result.out, "search=" + std::string(48, 'z') + " result=1\r\npage=0\r\n");
}

TEST(ProcessEntry, EveryLineFeedGoesOutAsCarriageReturnLineFeed) {
  // The header's line feeds become CR LF as well. A CR already before an LF is not merged, so
  // "two\r\n" goes out as "two\r\r\n", and a lone CR passes unchanged.
  ProcessResult result = RunProbe({"PROBE_MODE=headers", "REQUEST_METHOD=GET"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.out, "Content-type: text/html\r\n\r\none\r\ntwo\r\r\nthree\r");
}

TEST(ProcessEntry, CapturedRequestReplaysInAnotherProcess) {
  // The restoring process runs as a GET with another query. After RestoreRequest, the environment,
  // contentLength and entries must all be those of the saved POST, in saved order.
  const TemporaryFile capture("gateway-capture");
  const std::string& path = capture.Path();

  ProcessResult saved = RunProbe({"PROBE_MODE=save", std::string("PROBE_CAPTURE=") + path, "REQUEST_METHOD=POST",
                                  kForm, "CONTENT_LENGTH=15", "REMOTE_ADDR=127.0.0.1"},
                                 "a=1&=&a=%0D%0A2");
  EXPECT_EQ(saved.out, "save=2\r\n");

  ProcessResult restored = RunProbe({"PROBE_MODE=restore", std::string("PROBE_CAPTURE=") + path,
                                     "REQUEST_METHOD=GET", "QUERY_STRING=other=1"});
  EXPECT_EQ(restored.exitStatus, 0);
  // QUERY_STRING is empty because the saved POST had none. The entry with empty name and value
  // survives, and %0D%0A comes back as the bytes CR LF, since entries are saved already decoded.
  EXPECT_EQ(restored.out,
            "restore=2\r\nSERVER_SOFTWARE=\r\nSERVER_NAME=\r\nGATEWAY_INTERFACE=\r\nSERVER_PROTOCOL=\r\n"
            "SERVER_PORT=\r\nREQUEST_METHOD=POST\r\nPATH_INFO=\r\nPATH_TRANSLATED=\r\nSCRIPT_NAME=\r\n"
            "QUERY_STRING=\r\nREMOTE_HOST=\r\nREMOTE_ADDR=127.0.0.1\r\nAUTH_TYPE=\r\nREMOTE_USER=\r\n"
            "REMOTE_IDENT=\r\nCONTENT_TYPE=application/x-www-form-urlencoded\r\nHTTP_ACCEPT=\r\n"
            "HTTP_USER_AGENT=\r\ncontentLength=15\r\na=1\r\n=\r\na=\\x0D\\x0A2\r\n");
  EXPECT_EQ(restored.err, "");
}

}  // namespace
