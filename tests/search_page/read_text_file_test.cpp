#include "search_page/read_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "search_page/offers_block.h"
#include "tests/search_page/page_capture.h"
#include "tests/support/case_name.h"
#include "tests/support/temporary_file.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder made the working directory, as the web server's is, with
// the program's template folder in it.
class TemplateFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "offers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    m_previous = fs::current_path();
    fs::current_path(m_folder);
    fs::create_directory("Plantillas");
  }
  void TearDown() override {
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
  }

  static void WriteTemplate(const std::string& bytes) {
    std::ofstream(OffersTemplatePath, std::ios::binary) << bytes;
  }
  static std::string OffersBlock() { return CapturePage(WriteOffersBlock); }

  // The template's whole path, as the error log names it.
  std::string TemplatePath() const { return (fs::canonical(m_folder) / OffersTemplatePath).string(); }

 private:
  fs::path m_folder;
  fs::path m_previous;
};

// What `run` writes on standard error, kept in a file of the test's own.
std::string StandardErrorOf(const std::function<void()>& run) {
  const TemporaryFile file("offers-stderr");
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int target = open(file.Path().c_str(), O_WRONLY | O_CLOEXEC);
  if (saved < 0 || target < 0) {
    ADD_FAILURE() << "cannot redirect standard error";
    return {};
  }
  dup2(target, STDERR_FILENO);
  close(target);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  return file.Content();
}

// Runs `run` as the user nobody when the test runs as root, who may read any
// file: as www-data meets a template it has no right to read.
void AsUnprivilegedUser(const std::function<void()>& run) {
  if (geteuid() != 0) return run();
  ASSERT_EQ(seteuid(65534), 0);
  run();
  ASSERT_EQ(seteuid(0), 0);
}

struct TemplateCase {
  std::string bytes;
  std::string written;
};

class OffersTemplate : public TemplateFolder, public testing::WithParamInterface<TemplateCase> {};

TEST_P(OffersTemplate, IsCopiedAsFixedPageText) {
  WriteTemplate(GetParam().bytes);
  std::string block;
  EXPECT_EQ(StandardErrorOf([&] { block = OffersBlock(); }), "");
  EXPECT_EQ(block, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, OffersTemplate,
    testing::Values(TemplateCase{"", ""}, TemplateCase{"10%% de descuento", "10% de descuento"},
                    TemplateCase{"50% y %s %d", "50% y %s %d"},
                    TemplateCase{"<p>Ofertas</p>\n<p>Cremas</p>\n", "<p>Ofertas</p>\r\n<p>Cremas</p>\r\n"},
                    TemplateCase{std::string(100, 'x') + std::string(1, '\0') + "hidden", std::string(100, 'x')},
                    TemplateCase{std::string("\0after", 6), ""}, TemplateCase{"Cr\xE9mas\r", "Cr\xE9mas\r"}));

// A template that cannot be read: the block is the word Error, and one line
// on standard error, for the web server's error log, names the file and why.
struct UnreadableCase {
  const char* name;
  std::function<void()> make;  // in the working directory, which holds Plantillas/
  std::string reason;
  bool unprivileged = false;  // read as a user who is not the file's owner
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableTemplate : public TemplateFolder, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTemplate, ShowsErrorAndLogsOneLine) {
  GetParam().make();
  std::string block;
  const auto read = [&] { block = OffersBlock(); };
  std::string logged;
  if (GetParam().unprivileged) {
    AsUnprivilegedUser([&] { logged = StandardErrorOf(read); });
  } else {
    logged = StandardErrorOf(read);
  }
  EXPECT_EQ(block, "Error");
  EXPECT_EQ(logged,
            "tesmer.exe: " + TemplatePath() + ": " + GetParam().reason + "; the word Error stands in its place\n");
}

INSTANTIATE_TEST_SUITE_P(
    Templates, UnreadableTemplate,
    testing::Values(
        UnreadableCase{"missing", [] {}, "No such file or directory"},
        UnreadableCase{"not readable by the program's user",
                       [] {
                         std::ofstream(OffersTemplatePath) << "<p>Ofertas</p>";
                         fs::permissions(".", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
                         fs::permissions(OffersTemplatePath, fs::perms::none);
                       },
                       "Permission denied", true},
        UnreadableCase{"a folder", [] { fs::create_directory(OffersTemplatePath); }, "not a regular file"},
        UnreadableCase{"a FIFO", [] { ASSERT_EQ(mkfifo(OffersTemplatePath, 0600), 0); }, "not a regular file"},
        UnreadableCase{"a link to itself", [] { fs::create_symlink("08-Ofertas.txt", OffersTemplatePath); },
                       "Too many levels of symbolic links"},
        UnreadableCase{"Plantillas a file",
                       [] {
                         fs::remove("Plantillas");
                         std::ofstream("Plantillas") << "x";
                       },
                       "Not a directory"}),
    CaseName());

std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Whatever the outcome, the template's descriptor is closed again: a read
// that kept it would hold the file open for the rest of the request.
TEST_F(TemplateFolder, EveryReadClosesTheTemplate) {
  const std::size_t before = OpenDescriptors();
  EXPECT_EQ(ReadTextFile("Plantillas/missing.txt"), "Error");
  EXPECT_EQ(OpenDescriptors(), before) << "missing";
  WriteTemplate("Ofertas");
  EXPECT_EQ(ReadTextFile(OffersTemplatePath), "Ofertas");
  EXPECT_EQ(OpenDescriptors(), before) << "read";
  EXPECT_EQ(ReadTextFile("Plantillas"), "Error");
  EXPECT_EQ(OpenDescriptors(), before) << "a folder";
}

}  // namespace
