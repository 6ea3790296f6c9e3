// Platform layer tests: listing the text resources under a folder, as the UI templates are found:
// the folder matched without regard to case, paths spelled as on disk, an extension filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

class ResourcesListTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root = testsupport::MakeTempDir("resources");
    for (const char* file : {"UI/screens/Front.json", "UI/screens/back.JSON", "UI/popups/Deep/Offer.json",
                             "UI/README.md", "UIX/Near.json", "Text/Table.json"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "{}";
    }
    rt().resources.SetRoot(root);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
    RuntimeTest::TearDown();
  }
  std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) {
    return rt().resources.ListText(folder, extension);
  }

  fs::path root;
};

TEST_F(ResourcesListTest, AFolderListsTheFilesBelowItAsLoadTextTakesThem) {
  using Paths = std::vector<std::string>;
  EXPECT_EQ(List("UI", "json"), (Paths{"UI/popups/Deep/Offer", "UI/screens/back", "UI/screens/Front"}));
  // The folder is matched as any path is, and a trailing slash changes nothing.
  EXPECT_EQ(List("ui/SCREENS/", "json"), (Paths{"UI/screens/back", "UI/screens/Front"}));
  // Without an extension every file counts.
  EXPECT_EQ(List("UI").size(), 4u);
  EXPECT_EQ(List("UI", "md"), (Paths{"UI/README"}));
  EXPECT_TRUE(List("Missing").empty());
  for (const std::string& path : List("UI", "json")) EXPECT_TRUE(rt().resources.LoadText(path)) << path;
}

TEST_F(ResourcesListTest, AFolderDoesNotTakeInAFolderWhoseNameItBegins) {
  for (const std::string& path : List("UI")) EXPECT_NE(path.rfind("UIX/", 0), 0u) << path;
  EXPECT_EQ(List("UIX"), (std::vector<std::string>{"UIX/Near"}));
}

}  // namespace
