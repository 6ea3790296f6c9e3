// Shared helpers: hierarchy names, dates, title case, binary texts, the debug bar, singleton
// look-ups and upward searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Utils.h"
#include "engine/Gui.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "support/RuntimeFixture.h"

namespace {

// Two empty component types, so that a search for one can be shown to ignore the other.
struct Piece : engine::Component {};
struct Marker : engine::Component {};

// Draws one bar and then a plain label in the same pass; the label shows whether the bar's colour
// leaks into later controls.
class BarHost : public engine::Component {
 public:
  void OnGui() override {
    Utils::Bar("fps", 0.5f, 2, engine::Color(0, 1, 0));
    engine::Gui::Label({0, 0, 10, 10}, "after");
  }
};

using UtilsTest = testsupport::RuntimeTest;

TEST_F(UtilsTest, LongNamesSpellThePathFromTheRoot) {
  auto& root = engine::SceneObject::Create("Root");
  auto& child = engine::SceneObject::Create("Child", &root);
  auto& leaf = engine::SceneObject::Create("Leaf", &child);
  EXPECT_EQ(Utils::GetLongName(&root.transform()), "/Root");
  EXPECT_EQ(Utils::GetLongName(&leaf.transform()), "/Root/Child/Leaf");
  EXPECT_EQ(Utils::GetLongName(nullptr), "");

  // The names are joined by a comma and a space, in the order of the list and not of the
  // hierarchy.
  engine::Component* list[] = {&child.AddComponent<Marker>(), &leaf.AddComponent<Marker>()};
  EXPECT_EQ(Utils::GetLongNameList(list), "/Root/Child, /Root/Child/Leaf");
}

TEST(UtilsDateTest, DatesComeFromTheInvariantFormThenTheDeviceFormElseTheDefault) {
  // Differs from each date the cases spell out, so a fallback cannot pass for a parsed result.
  const engine::DateTime fallback(2000, 1, 1);
  struct Case {
    const char* text;
    engine::DateTime expected;
  };
  // The slash form puts the month first and accepts single digits. 13/45/2021 has the right shape,
  // but its month and day are out of range, so it yields the default and no rolled-over date.
  for (const Case& c : {Case{"", fallback}, Case{"03/15/2021 14:05:09", engine::DateTime(2021, 3, 15, 14, 5, 9)},
                        Case{"3/5/2021 4:5:9", engine::DateTime(2021, 3, 5, 4, 5, 9)},
                        Case{"2021-03-15 14:05:09", engine::DateTime(2021, 3, 15, 14, 5, 9)},
                        Case{"not a date", fallback}, Case{"13/45/2021 00:00:00", fallback}})
    EXPECT_EQ(Utils::StringToDateTime(c.text, fallback), c.expected) << c.text;
}

TEST(UtilsTextTest, TitleCaseCapitalisesWordsAndKeepsAcronyms) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A word wholly in capitals is kept, while a mixed one such as hELLO is lowered first. A hyphen
  // starts a new word and an apostrophe does not. The accented first letter takes two bytes in
  // UTF-8, so capitalising must work on whole characters. The literals are split before "ais"
  // because the hex escape would otherwise take the "a" as another digit.
  for (const Case& c : {Case{"hello world", "Hello World"}, Case{"hELLO wORLD", "Hello World"},
                        Case{"NASA rocket", "NASA Rocket"}, Case{"don't stop", "Don't Stop"},
                        Case{"jet-pack x2", "Jet-Pack X2"}, Case{"\xC3\xA9t\xC3\xA9 fran\xC3\xA7" "ais", "\xC3\x89t\xC3\xA9 Fran\xC3\xA7" "ais"},
                        Case{"", ""}, Case{"  a  ", "  A  "}})
    EXPECT_EQ(Utils::toTitleCase(c.text), c.expected) << c.text;
}

TEST(UtilsTextTest, BinaryStringsHave32DigitsBit31First) {
  EXPECT_EQ(Utils::GetIntBinaryString(0), std::string(32, '0'));
  // Leading zeros are kept: 5 is 101 after 29 zeros. Negative numbers show their two's complement
  // bits, so -1 is all ones.
  EXPECT_EQ(Utils::GetIntBinaryString(5), std::string(29, '0') + "101");
  EXPECT_EQ(Utils::GetIntBinaryString(-1), std::string(32, '1'));
  EXPECT_EQ(Utils::GetIntBinaryString(INT32_MIN), "1" + std::string(31, '0'));
}

TEST_F(UtilsTest, TheDebugBarIsAButtonAlongTheBottomInItsColour) {
  engine::Screen::SetResolution(400, 800, true);
  engine::SceneObject::Create("bars").AddComponent<BarHost>();
  Step();
  const engine::GuiDraw* bar = engine::Gui::Find("fps");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->control, engine::GuiControl::Button);
  // With a margin of 10 on each side, the full width is 380 and the fraction 0.5 gives 190. Slot 2
  // lifts the bar by two heights of 20 above the base line, so its top is at 730.
  EXPECT_EQ(bar->rect, (engine::Rect{10, 800 - 30 - 2 * 20, (400 - 20) * 0.5f, 20}));
  EXPECT_EQ(bar->color, engine::Color(0, 1, 0));
  // The label is drawn after the bar, so white here means the bar put the drawing colour back.
  EXPECT_EQ(engine::Gui::Find("after")->color, engine::Color::White());
}

TEST_F(UtilsTest, FindObjectWarnsWhenThereIsNoneOrMoreThanOne) {
  engine::LogCapture log;
  log.Silence();
  auto& holder = engine::SceneObject::Create("JetpackCoins");
  auto& caller = holder.AddComponent<Marker>();

  // A missing object gives null and a warning, not an error. The overload that takes a caller puts
  // the name of the caller's object in its message.
  EXPECT_EQ(Utils::FindObject<Piece>(), nullptr);
  EXPECT_TRUE(log.Contains("Could not find object of type Piece.", engine::LogLevel::Warning))
      << (log.Entries().empty() ? "" : log.Entries().back().message);
  EXPECT_EQ(Utils::FindObject<Piece>(caller), nullptr);
  EXPECT_TRUE(log.Contains("Game object 'JetpackCoins' could not find object of type Piece.",
                           engine::LogLevel::Warning));

  // The count below covers the whole log, so the earlier warnings must go before a search with
  // exactly one match can be shown to be quiet.
  log.Clear();
  auto& first = engine::SceneObject::Create("a").AddComponent<Piece>();
  EXPECT_EQ(Utils::FindObject<Piece>(), &first);
  EXPECT_EQ(Utils::FindObject<Piece>(caller), &first);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // With two matches the search still returns the first one made here, and the warning is the only
  // sign that the choice was ambiguous.
  engine::SceneObject::Create("b").AddComponent<Piece>();
  EXPECT_EQ(Utils::FindObject<Piece>(), &first);
  EXPECT_TRUE(log.Contains("More than one instance found of type Piece.", engine::LogLevel::Warning));
}

TEST_F(UtilsTest, UpwardSearchesFindTheNearestHolder) {
  // The chain runs track, piece, group, halo. Piece sits on the top two and Marker only on the
  // last, so each search below has one nearest answer.
  auto& track = engine::SceneObject::Create("track");
  auto& piece = engine::SceneObject::Create("piece", &track);
  auto& group = engine::SceneObject::Create("group", &piece);
  auto& halo = engine::SceneObject::Create("halo", &group);
  auto& outer = track.AddComponent<Piece>();
  auto& inner = piece.AddComponent<Piece>();
  auto& own = halo.AddComponent<Marker>();

  // The climb passes group, which has no Piece, and stops at the nearest holder without going on
  // to track.
  EXPECT_EQ(Utils::FindComponentInThisOrParents<Piece>(&halo.transform()), &inner);
  EXPECT_EQ(Utils::FindComponentInThisOrParents<Piece>(&piece.transform()), &inner);
  EXPECT_EQ(Utils::FindComponentInThisOrParents<Marker>(&halo.transform()), &own);
  EXPECT_EQ(Utils::FindComponentInParents<Marker>(own), nullptr);  // starts above its own object
  // Starting above its own object, the search skips inner itself and finds the one on track.
  EXPECT_EQ(Utils::FindComponentInParents<Piece>(inner), &outer);
  EXPECT_EQ(Utils::FindComponentInThisOrParents<Piece>(nullptr), nullptr);
}

}  // namespace
