// Tests of the outfit table's order: the outfits of a character come in ascending priority, sorted
// once when the table loads, and outfits of equal priority keep the table's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/CharacterThemes.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using tabletest::Text;
using Type = Characters::CharacterType;

class OutfitOrderTest : public tabletest::TableTest {
 protected:
  static Json Outfit(const char* title, int priority) {
    CharacterTheme theme;
    theme.title = title;
    theme.uiPriority = priority;
    return Json(theme.ToJson());
  }
  static std::vector<std::string> Titles(Type type) {
    std::vector<std::string> titles;
    if (const auto* list = CharacterThemes::TryGetCustomThemesForChar(type))
      for (const CharacterTheme& theme : *list) titles.push_back(theme.title);
    return titles;
  }
};

TEST_F(OutfitOrderTest, OutfitsComeInPriorityOrderAndEqualPrioritiesKeepTheTablesOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> table;
    std::vector<std::string> loaded;
  };
  const std::vector<Case> cases{
      {"already ordered", {{"a", 1}, {"b", 2}, {"c", 3}}, {"a", "b", "c"}},
      {"all equal", {{"a", 5}, {"b", 5}, {"c", 5}, {"d", 5}}, {"a", "b", "c", "d"}},
      {"out of order", {{"c", 3}, {"a", 1}, {"b", 2}}, {"a", "b", "c"}},
      {"ties among others", {{"x", 2}, {"a", 1}, {"y", 2}, {"b", 1}}, {"a", "b", "x", "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json outfits = Json::array();
    for (const auto& [title, priority] : c.table) outfits.push_back(Outfit(title, priority));
    WriteTable("Text/Characters/themes", Json{{"vunto", Text(outfits)}});
    ASSERT_TRUE(CharacterThemes::LoadFile());
    EXPECT_EQ(Titles(Type::vunto), c.loaded);
    // The index the profile keeps names the same outfit as the list shown.
    EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 1)->title, c.loaded.front());
  }
}

TEST_F(OutfitOrderTest, TheShippedTableIsInPriorityOrderAlready) {
  rt().resources.SetRoot(RUNNER_RESOURCES_DIR);
  ASSERT_TRUE(CharacterThemes::LoadFile());
  for (const auto& [character, list] : CharacterThemes::characterCustomThemes)
    for (std::size_t i = 1; i < list.size(); ++i)
      EXPECT_LT(list[i - 1].uiPriority, list[i].uiPriority) << static_cast<int>(character) << " outfit " << i;
}

}  // namespace
