// Tests of the character and outfit tables: gaps and odd keys in the roster, the outfit
// indices, damaged outfits, and the colour texts.
#include <gtest/gtest.h>

#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "tests/profile/TableFixture.h"

namespace {

using engine::Json;
using tabletest::Text;
using Type = Characters::CharacterType;

// Writes small roster and outfit tables, loads them and checks the static maps and the order list
// that Characters and CharacterThemes fill from them. The two loaders treat bad entries
// differently: the roster skips one and goes on, while the outfits stop at an unknown character
// and cut a list at a damaged outfit, because an outfit is known by its position. A file that is
// absent or of the wrong shape leaves the earlier table in place. The writers are checked by
// saving, clearing and loading again.
class CharacterTablesTest : public tabletest::TableTest {};

// Gives the model's JSON as a string value, because the roster holds each character as text inside
// the outer JSON and not as a nested object.
Json ModelText(const char* name, int price, Characters::UnlockType unlock) {
  Characters::Model model;
  model.name = name;
  model.Price = price;
  model.unlockType = unlock;
  return Json(model.ToJson());
}

// Outfits are text too, and the array around them is turned into text once more by Text() before
// it goes into the table.
Json ThemeText(int price, const char* title) {
  CharacterTheme theme;
  theme.price = price;
  theme.unlockType = Characters::UnlockType::fragments;
  theme.title = title;
  return Json(theme.ToJson());
}

TEST_F(CharacterTablesTest, RosterKeepsTheFileOrder) {
  WriteTable("Text/Characters/data", Json{{"oru", ModelText("Oru", 900, Characters::UnlockType::coins)},
                                          {"vunto", ModelText("Vunto", 0, Characters::UnlockType::free)},
                                          {"pelsa", ModelText("Pelsa", 6, Characters::UnlockType::ad)}});
  ASSERT_TRUE(Characters::LoadFile());
  // The order comes from the file, not from the enum: oru is written first and stays ahead of
  // vunto.
  EXPECT_EQ(Characters::characterOrder, (std::vector<Type>{Type::oru, Type::vunto, Type::pelsa}));
  EXPECT_EQ(Characters::TryGetModel(Type::oru)->Price, 900);
  // Looking up a character the file lacks gives null.
  EXPECT_EQ(Characters::TryGetModel(Type::kemor), nullptr);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CharacterTablesTest, TableWithGapsIsSizedByItsLargestCharacter) {
  WriteTable("Text/Characters/data", Json{{"vunto", ModelText("Vunto", 0, Characters::UnlockType::free)},
                                          {"haltim", ModelText("Haltim", 10, Characters::UnlockType::keys)}});
  ASSERT_TRUE(Characters::LoadFile());
  EXPECT_EQ(Characters::characterData.size(), 2u);
  // The count is the largest character value plus one, not the number of entries. Code that walks
  // up to it meets values with no model and has to allow for them.
  EXPECT_EQ(Characters::GetCharacterCount(), static_cast<int>(Type::haltim) + 1);
}

TEST_F(CharacterTablesTest, KeysThatNameNoCharacterAreSkippedWithAnError) {
  // Three entries are bad in different ways: Pelsa differs from pelsa in case, none is a value of
  // the enum but no character, and dravo has a fractional price. kemor stands after them to show
  // that loading goes on.
  WriteTable("Text/Characters/data", Json{{"vunto", ModelText("Vunto", 0, Characters::UnlockType::free)},
                                          {"Pelsa", ModelText("Pelsa", 6, Characters::UnlockType::ad)},
                                          {"none", ModelText("Nobody", 1, Characters::UnlockType::coins)},
                                          {"dravo", Json("{\"Price\": 1.5}")},
                                          {"kemor", ModelText("Kemor", 30, Characters::UnlockType::fragments)}});
  ASSERT_TRUE(Characters::LoadFile());
  EXPECT_EQ(Characters::characterOrder, (std::vector<Type>{Type::vunto, Type::kemor}));
  EXPECT_EQ(Errors(), 3);
  EXPECT_TRUE(Logged("Pelsa is no character"));
  EXPECT_TRUE(Logged("the character dravo skipped"));
}

TEST_F(CharacterTablesTest, RosterThatFailsIsLeftAsItWas) {
  Characters::characterData[Type::vunto].name = "kept";
  Characters::characterOrder = {Type::vunto};
  // No file has been written yet, so this is the first of three failures; an empty object and an
  // array follow. Each logs one error and leaves the kept entry alone.
  EXPECT_FALSE(Characters::LoadFile());
  WriteText("Text/Characters/data", "{}");
  EXPECT_FALSE(Characters::LoadFile());
  WriteText("Text/Characters/data", "[]");
  EXPECT_FALSE(Characters::LoadFile());
  EXPECT_EQ(Errors(), 3);
  EXPECT_EQ(Characters::characterData.at(Type::vunto).name, "kept");
}

TEST_F(CharacterTablesTest, ModelWithoutAbilityDoesNotReviveItself) {
  const Characters::Model model = Characters::Model::Parse("{\"name\": \"A\"}");
  EXPECT_EQ(model.ability, Characters::CharacterAbility::None);
  EXPECT_EQ(model.reviveCount, 0);
  // The text names no attributes, yet the third slot can be read and is marked NOTSET.
  EXPECT_EQ(model.attributes[2].type, AttributeType::NOTSET);
}

TEST_F(CharacterTablesTest, AttributesAreFoundByType) {
  const Characters::Model model = Characters::Model::Parse(
      R"({"attributes": [{"type": 3, "min": 1, "max": 4}, {"type": 0, "min": 2, "max": 5}]})");
  ASSERT_NE(model.FindAttribute(AttributeType::CM), nullptr);
  // The search goes by type and not by position: type 0 is the second entry in the text and is
  // found as CM with max 5.
  EXPECT_EQ(model.FindAttribute(AttributeType::CM)->max, 5);
  EXPECT_EQ(model.FindAttribute(AttributeType::FP)->min, 1);
  EXPECT_EQ(model.FindAttribute(AttributeType::DM), nullptr);
}

TEST_F(CharacterTablesTest, OutfitIndicesStartAtOne) {
  // The path is spelled in other letter case than in the tests below, and the load still finds the
  // table.
  WriteTable("TEXT/characters/THEMES",
             Json{{"vunto", Text(Json::array({ThemeText(10, "a"), ThemeText(20, "b"), ThemeText(30, "c")}))}});
  ASSERT_TRUE(CharacterThemes::LoadFile());
  // Index 0 is the default outfit, which has no entry, so the result is null. Index n reads
  // position n - 1: 1 gives the price 10 and 3 gives the title c, while 4 and -1 fall outside.
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 0), nullptr);
  ASSERT_NE(CharacterThemes::GetThemeForCharacter(Type::vunto, 3), nullptr);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 3)->title, "c");
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 1)->price, 10);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 4), nullptr);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, -1), nullptr);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::pelsa, 1), nullptr);
  EXPECT_EQ(CharacterThemes::TryGetCustomThemesForChar(Type::pelsa), nullptr);
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::vunto), 3);
}

TEST_F(CharacterTablesTest, KeyThatIsNoCharacterStopsTheOutfits) {
  WriteTable("Text/Characters/themes", Json{{"vunto", Text(Json::array({ThemeText(10, "a")}))},
                                            {"nobody", Text(Json::array({ThemeText(20, "b")}))},
                                            {"pelsa", Text(Json::array({ThemeText(30, "c")}))}});
  // The load reports failure but keeps what came before the bad key: vunto is in the table, pelsa
  // after it is not.
  EXPECT_FALSE(CharacterThemes::LoadFile());
  EXPECT_EQ(CharacterThemes::characterCustomThemes.size(), 1u);
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::vunto), 1);
}

TEST_F(CharacterTablesTest, DamagedOutfitEndsTheListSoNoOutfitChangesIndex) {
  // Skipping the damaged second outfit would move c from index 3 to index 2, and owned outfits are
  // recorded by index. The list ends before the damage instead, leaving one outfit.
  WriteTable("Text/Characters/themes",
             Json{{"vunto", Text(Json::array({ThemeText(10, "a"), Json("{\"price\": \"x\"}"), ThemeText(30, "c")}))},
                  {"pelsa", Json("not an array")},
                  {"dravo", Text(Json::array({ThemeText(40, "d")}))}});
  EXPECT_TRUE(CharacterThemes::LoadFile());
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::vunto), 1);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::vunto, 2), nullptr);
  // A character whose text is no array still gets an entry with an empty list, unlike one that the
  // table does not name, for which this lookup gives null.
  ASSERT_NE(CharacterThemes::TryGetCustomThemesForChar(Type::pelsa), nullptr);
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::pelsa), 0);
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::dravo), 1);
  // One error for the damaged outfit and one for pelsa; neither keeps dravo from loading.
  EXPECT_EQ(Errors(), 2);
}

TEST_F(CharacterTablesTest, OutfitTableThatFailsIsLeftAsItWas) {
  CharacterThemes::characterCustomThemes[Type::oru].resize(2);
  EXPECT_FALSE(CharacterThemes::LoadFile());
  WriteText("Text/Characters/themes", "[1, 2]");
  EXPECT_FALSE(CharacterThemes::LoadFile());
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::oru), 2);
  WriteText("Text/Characters/themes", "{}");
  // An empty object is a valid outfit table and replaces the old one with nothing, whereas an
  // empty roster counts as a failure.
  EXPECT_TRUE(CharacterThemes::LoadFile());
  EXPECT_TRUE(CharacterThemes::characterCustomThemes.empty());
}

TEST_F(CharacterTablesTest, OutfitColoursAreReadFromTheirObjects) {
  const CharacterTheme theme =
      CharacterTheme::Parse(R"({"buttonBgColor": {"r": 10, "g": 20, "b": 30, "a": 40}, "uiPriority": 3})");
  EXPECT_EQ(theme.buttonBgColor, engine::Color32(10, 20, 30, 40));
  EXPECT_EQ(theme.uiPriority, 3);
  // A colour channel has to fit in a byte. 300 is refused with an exception instead of wrapping to
  // 44.
  EXPECT_THROW(CharacterTheme::Parse(R"({"buttonBgColor": {"r": 300}})"), engine::RecordError);
}

TEST(CharacterThemeColourText, ConvertsBothWays) {
  EXPECT_EQ(CharacterTheme::Color32ToString(engine::Color32(1, 2, 3, 255)), "1,2,3,255");
  struct Case {
    const char* text;
    engine::Color32 colour;
  };
  // Fewer than four parts give all zeros. With four or more, a part that is no number or is out of
  // range becomes 0 by itself, so 1,x,300,4 reads as 1,0,0,4, and a fifth part is ignored.
  for (const Case& c : {Case{"1,2,3,4", {1, 2, 3, 4}}, Case{"1,2,3", {0, 0, 0, 0}}, Case{"", {0, 0, 0, 0}},
                        Case{"1,x,300,4", {1, 0, 0, 4}}, Case{"1,-2,3,4,5", {1, 0, 3, 4}}}) {
    EXPECT_EQ(CharacterTheme::StringToColor32(c.text), c.colour) << c.text;
  }
}

TEST_F(CharacterTablesTest, WritersRoundTripTheirTables) {
  Characters::InitCharacterData();
  EXPECT_EQ(Characters::characterData.size(), 9u);
  Characters::characterData[Type::bexa].Price = 25;
  // Puts bexa first, so that the order read back can only have come from this list and not from
  // the enum.
  Characters::characterOrder = {Type::bexa, Type::vunto, Type::pelsa, Type::dravo, Type::kemor,
                                Type::oru,  Type::haltim, Type::gorwen, Type::quembar};
  ASSERT_TRUE(Characters::SaveFile());
  CharacterThemes::InitCharacterThemes();
  // Position 1 in the vector is outfit 2, the index used to read the colour back below.
  CharacterThemes::characterCustomThemes[Type::oru][1].buttonIconColor = engine::Color32(9, 8, 7, 6);
  ASSERT_TRUE(CharacterThemes::SaveFile());

  // The order and the models' texts are copied now, because ClearAllTables empties the static
  // tables before the reload.
  const auto order = Characters::characterOrder;
  std::vector<std::string> models;
  for (Type type : order) models.push_back(Characters::characterData.at(type).ToJson());
  tabletest::ClearAllTables();
  ASSERT_TRUE(Characters::LoadFile());
  ASSERT_TRUE(CharacterThemes::LoadFile());
  EXPECT_EQ(Characters::characterOrder, order);
  // Models are compared through their JSON text, which covers the fields that ToJson writes.
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Characters::characterData.at(order[i]).ToJson(), models[i]);
  EXPECT_EQ(CharacterThemes::GetThemeCount(Type::quembar), 2);
  EXPECT_EQ(CharacterThemes::GetThemeForCharacter(Type::oru, 2)->buttonIconColor, engine::Color32(9, 8, 7, 6));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(CharacterTablesTest, RosterWriterRefusesAnEmptyTableOrNone) {
  EXPECT_FALSE(Characters::SaveFile());
  // The bare subscript inserts a default model under none, so the table is no longer empty but
  // holds a key that the loader would reject.
  Characters::characterData[Type::none];
  EXPECT_FALSE(Characters::SaveFile());
}

}  // namespace
