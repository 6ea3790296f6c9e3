// Tests of the platform layer: the stored preferences, typed per key, saved as one JSON file,
// owned by the runtime, and tolerant of a damaged file.
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Preferences;

// Exercises the static Preferences calls with the fixture's runtime supplying the data folder.
// Several tests build a second engine::Runtime over that folder in an inner scope: while it lives
// the static calls reach its state, and once it is destroyed they reach the outer runtime's again.
// FileJson reads the saved file past the API, so what is on disk can be checked apart from what is
// in memory.
class PreferencesTest : public testsupport::RuntimeTest {
 protected:
  std::filesystem::path PrefsFile() const { return dataDir() / "prefs.json"; }
  engine::RuntimeOptions SameFolder() const {
    engine::RuntimeOptions options;
    options.dataDir = dataDir();
    return options;
  }
  std::optional<engine::Json> FileJson() const {
    const auto text = engine::Storage::ReadText(PrefsFile());
    return text ? engine::ParseJson(*text) : std::nullopt;
  }
};

TEST_F(PreferencesTest, DefaultsWhenNothingIsStored) {
  EXPECT_EQ(Preferences::GetInt("Option_Sound", 1), 1);
  EXPECT_EQ(Preferences::GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(Preferences::GetString("DeviceUid", "qvm"), "qvm");
  EXPECT_FALSE(Preferences::HasKey("Option_Sound"));
  // Asking for values, even missing ones, must not create the file.
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PreferencesTest, KeysAreTyped) {
  Preferences::SetInt("Score", 1200);
  Preferences::SetFloat("Volume", 0.25f);
  Preferences::SetString("DeviceUid", "abc");
  EXPECT_EQ(Preferences::GetInt("Score", 0), 1200);
  EXPECT_EQ(Preferences::GetFloat("Volume", 0.0f), 0.25f);
  EXPECT_EQ(Preferences::GetString("DeviceUid", ""), "abc");
  // Read as another kind: the default.
  EXPECT_EQ(Preferences::GetFloat("Score", -1.0f), -1.0f);
  EXPECT_EQ(Preferences::GetString("Score", "none"), "none");
  EXPECT_EQ(Preferences::GetInt("DeviceUid", -1), -1);
  // A key holds one value of one kind. The string replaces the int 1200, so GetInt falls back to
  // its default 0 while HasKey still finds the key.
  Preferences::SetString("Score", "text now");
  EXPECT_EQ(Preferences::GetInt("Score", 0), 0);
  EXPECT_TRUE(Preferences::HasKey("Score"));
  Preferences::DeleteKey("Score");
  EXPECT_FALSE(Preferences::HasKey("Score"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(PreferencesTest, SaveThenAFreshRuntimeLoadsTheSameValues) {
  Preferences::SetInt("Option_Sound", 0);
  // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
  // applied only after the literal.
  Preferences::SetInt("Negative", -2147483647 - 1);
  Preferences::SetFloat("Volume", 0.1f);
  // A whole float has to keep its kind on disk. Read back as an int, it would make GetInt give 1
  // below instead of the default 7.
  Preferences::SetFloat("Whole", 1.0f);
  Preferences::SetFloat("Tiny", 7.038531e-26f);  // its shortest text, read as a double, rounds to a neighbour
  Preferences::SetString("Name", "quote \" \xC3\xA9 \xF0\x9F\x98\x80");
  ASSERT_TRUE(Preferences::Save());
  ASSERT_TRUE(std::filesystem::exists(PrefsFile()));
  {
    engine::Runtime fresh(SameFolder());
    EXPECT_EQ(Preferences::GetInt("Option_Sound", 1), 0);
    EXPECT_EQ(Preferences::GetInt("Negative", 0), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("Volume", 0.0f), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Whole", 0.0f), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("Tiny", 0.0f), 7.038531e-26f);
    EXPECT_EQ(Preferences::GetInt("Whole", 7), 7);  // still a float after the trip
    EXPECT_EQ(Preferences::GetString("Name", ""), "quote \" \xC3\xA9 \xF0\x9F\x98\x80");
  }
  const auto json = FileJson();
  ASSERT_TRUE(json);
  // 0.1f widened to double is about 0.10000000149, so this text shows that the float's own short
  // form is written.
  EXPECT_EQ((*json)["Volume"].dump(), "0.1");
}

TEST_F(PreferencesTest, StateBelongsToTheRuntime) {
  Preferences::SetInt("Score", 5);  // never saved
  {
    engine::Runtime fresh(SameFolder());
    EXPECT_FALSE(Preferences::HasKey("Score"));
    Preferences::SetInt("Inner", 1);
  }
  // The inner runtime is gone, so the calls are back on the outer one, whose unsaved 5 was
  // untouched.
  EXPECT_EQ(Preferences::GetInt("Score", 0), 5);
  EXPECT_FALSE(Preferences::HasKey("Inner"));
  EXPECT_FALSE(std::filesystem::exists(PrefsFile()));  // a runtime that did not quit saves nothing
}

TEST_F(PreferencesTest, DeletionsAreSaved) {
  Preferences::SetInt("A", 1);
  Preferences::SetInt("B", 2);
  ASSERT_TRUE(Preferences::Save());
  // The first save already put A on disk, so the next save has to drop it, not just add to what is
  // there.
  Preferences::DeleteKey("A");
  ASSERT_TRUE(Preferences::Save());
  auto json = FileJson();
  ASSERT_TRUE(json);
  EXPECT_FALSE(json->contains("A"));
  EXPECT_EQ((*json)["B"], 2);
  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  json = FileJson();
  ASSERT_TRUE(json);
  EXPECT_TRUE(json->empty());
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyAndStaysUntilASave) {
  // Three kinds of damage: text cut off inside an object, valid JSON whose root is an array, and
  // bytes that are not UTF-8.
  for (const char* damaged : {"{\"Option_Sound\":", "[1,2]", "\xFF\xFE garbage"}) {
    ASSERT_TRUE(engine::Storage::WriteText(PrefsFile(), damaged));
    {
      engine::Runtime fresh(SameFolder());
      // Opened before the first Preferences call, since that is when the file is read and the
      // error logged.
      engine::LogCapture capture;
      capture.Silence();
      EXPECT_EQ(Preferences::GetInt("Option_Sound", 1), 1);
      EXPECT_TRUE(capture.Contains("damaged", engine::LogLevel::Error)) << damaged;
      EXPECT_TRUE(Preferences::Save());  // nothing changed: nothing written
      // Quitting saves pending changes, so this also checks that a failed load does not count as
      // one.
      fresh.Quit();
    }
    EXPECT_EQ(engine::Storage::ReadText(PrefsFile()), damaged);
  }
  {
    engine::Runtime fresh(SameFolder());
    engine::LogCapture capture;
    capture.Silence();
    // A real change is what lets Save replace the damaged text left by the last round of the loop.
    Preferences::SetInt("Option_Sound", 0);
    ASSERT_TRUE(Preferences::Save());
  }
  const auto json = FileJson();
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["Option_Sound"], 0);
}

TEST_F(PreferencesTest, ValuesOfOtherKindsInTheFileAreSkipped) {
  // Four of the five entries are dropped with one warning each: a bool, an array, 5000000000,
  // which is above the int limit of 2147483647, and the largest unsigned 64-bit number, which a
  // careless cast would turn into -1.
  ASSERT_TRUE(engine::Storage::WriteText(PrefsFile(), R"({"Flag":true,"List":[1],"Big":5000000000,"Huge":18446744073709551615,"Ok":3})"));
  engine::Runtime fresh(SameFolder());
  engine::LogCapture capture;
  capture.Silence();
  EXPECT_EQ(Preferences::GetInt("Ok", 0), 3);
  EXPECT_FALSE(Preferences::HasKey("Flag"));
  EXPECT_FALSE(Preferences::HasKey("List"));
  EXPECT_FALSE(Preferences::HasKey("Big"));
  EXPECT_FALSE(Preferences::HasKey("Huge"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 4);
}

TEST_F(PreferencesTest, QuittingSavesUnsavedChanges) {
  Preferences::SetInt("Option_Sound", 0);
  rt().Quit();
  // Save is not called here: the quit and one step must write the file while the runtime is still
  // alive.
  Step();
  const auto json = FileJson();
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["Option_Sound"], 0);
}

TEST_F(PreferencesTest, AQuittingRuntimeSavesWhenItGoes) {
  {
    engine::Runtime fresh(SameFolder());
    Preferences::SetString("DeviceUid", "device-1");
    // No step follows, so the write has to happen as the runtime is destroyed at the end of this
    // scope.
    fresh.Quit();
  }
  engine::Runtime next(SameFolder());
  EXPECT_EQ(Preferences::GetString("DeviceUid", "qvm"), "device-1");
}

}  // namespace
