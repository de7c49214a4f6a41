#include "search_page/read_text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "search_page/offers_block.h"
#include "tests/search_page/page_capture.h"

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

 private:
  fs::path m_folder;
  fs::path m_previous;
};

struct TemplateCase {
  std::string bytes;
  std::string written;
};

class OffersTemplate : public TemplateFolder, public testing::WithParamInterface<TemplateCase> {};

TEST_P(OffersTemplate, IsCopiedAsFixedPageText) {
  WriteTemplate(GetParam().bytes);
  EXPECT_EQ(OffersBlock(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, OffersTemplate,
    testing::Values(TemplateCase{"", ""}, TemplateCase{"10%% de descuento", "10% de descuento"},
                    TemplateCase{"50% y %s %d", "50% y %s %d"},
                    TemplateCase{"<p>Ofertas</p>\n<p>Cremas</p>\n", "<p>Ofertas</p>\r\n<p>Cremas</p>\r\n"},
                    TemplateCase{std::string(100, 'x') + std::string(1, '\0') + "hidden", std::string(100, 'x')},
                    TemplateCase{std::string("\0after", 6), ""}, TemplateCase{"Cr\xE9mas\r", "Cr\xE9mas\r"}));

TEST_F(TemplateFolder, MissingOrNonRegularTemplateReadsAsError) {
  EXPECT_EQ(OffersBlock(), "Error");
  fs::create_directory(OffersTemplatePath);
  EXPECT_EQ(ReadTextFile(OffersTemplatePath), "Error");
  fs::remove(OffersTemplatePath);
  ASSERT_EQ(mkfifo(OffersTemplatePath, 0600), 0);
  EXPECT_EQ(ReadTextFile(OffersTemplatePath), "Error");
}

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
