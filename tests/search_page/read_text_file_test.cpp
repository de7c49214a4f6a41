#include "search_page/read_text_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Concurrent requests read the template while others hold it open or locked.
TEST_F(TemplateFolder, TemplateHeldOpenByAnotherReaderIsStillRead) {
  WriteTemplate("Ofertas");
  const int held = open(OffersTemplatePath, O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_EQ(ReadTextFile(OffersTemplatePath), "Ofertas");
  close(held);
}

}  // namespace
