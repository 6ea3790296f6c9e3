// Profile tests: the save-file store: the slot ring, the record layout, digests, the fall-back
// to older copies, saves that fail, and the dictionary records with untrusted counts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "profile/FileUtil.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using Vornu::Common::FileUtil;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Puts the save-file store through its work on real files in the test's data folder. Saves write
// two copies to the next slots of a ring of five, and loads walk the candidates from the newest to
// the oldest until one verifies and passes the optional filter. The order rests on last-write
// times, so many cases set times, damage files or block targets between a save and a load. The
// last tests cover the helpers beside the ring: removal of leftover temporaries, the dictionary
// records and the comparison of arrays.
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

class FileUtilTest : public profiletest::ProfileTest {
 protected:
  void SaveText(std::string_view text, std::string_view secret = profiletest::kTestSalt) {
    // Offset 0 with length -1 saves the whole text, and the last two arguments choose the ring of
    // five slots; the plain-file test passes 0 and 0 there instead. Slots are not named by the
    // caller: they follow from the newest file on disk.
    FileUtil::Save(SavePath(), Text(text), secret, 0, -1, 1, 5);
  }
  std::string LoadText(std::string_view secret = profiletest::kTestSalt) {
    // Throws when no copy can be taken, so a returned empty string means an empty payload that
    // verified.
    const Bytes bytes = FileUtil::Load(SavePath(), secret, std::nullopt, true);
    return std::string(bytes.begin(), bytes.end());
  }
  // Turns the store's own file order into slot numbers, which lets a test check the choice of
  // slots and the time stamps together.
  std::vector<int> SlotsNewestFirst() {
    std::vector<int> slots;
    for (const fs::path& file : FileUtil::GetFilesForPath(SavePath(), false))
      slots.push_back(FileUtil::GetSlotForPath(file));
    return slots;
  }
  engine::DateTime TimeOf(const fs::path& file) { return *engine::Storage::LastWriteTimeUtc(file); }
};

TEST_F(FileUtilTest, AnEmptyFolderHasNothingToLoadAndTheFirstSaveWritesSlotsZeroAndOne) {
  // A folder without files gives FileNotFoundError; files that all fail to verify give IoError, as
  // later tests show.
  EXPECT_THROW(FileUtil::Load(SavePath(), profiletest::kTestSalt, std::nullopt, true),
               Vornu::Common::FileNotFoundError);
  EXPECT_EQ(FileUtil::GetMostRecentSlot(SavePath(), false), -1);

  SaveText("first");
  EXPECT_TRUE(fs::exists(Slot(0)));
  EXPECT_TRUE(fs::exists(Slot(1)));
  // Slot 1 comes first because the second copy of a save gets the later stamp.
  EXPECT_EQ(SlotsNewestFirst(), (std::vector<int>{1, 0}));
  EXPECT_EQ(LoadText(), "first");
}

// Each save writes the two slots after the newest one, round the ring of five; the clock stands
// still in the tests, so the order must come from the stamps the store gives its files.
TEST_F(FileUtilTest, SavesGoRoundTheRingOfFiveSlots) {
  // The pairs are in writing order. After {2, 3} the newest slot is 3, so the next save takes 4
  // and wraps to 0; the sixth save is back at the pair of the first.
  const std::vector<std::pair<int, int>> written = {{0, 1}, {2, 3}, {4, 0}, {1, 2}, {3, 4}, {0, 1}};
  for (std::size_t i = 0; i < written.size(); ++i) {
    const std::string text = "save " + std::to_string(i);
    SaveText(text);
    const std::vector<int> slots = SlotsNewestFirst();
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(slots[0], written[i].second) << text;
    EXPECT_EQ(slots[1], written[i].first) << text;
    EXPECT_EQ(LoadText(), text);
  }
  // The five slots hold the last two saves twice and the one before once.
  const std::span<const std::uint8_t> salt(reinterpret_cast<const std::uint8_t*>(profiletest::kTestSalt),
                                           std::strlen(profiletest::kTestSalt));
  // Slots 0 and 1 hold save 5, which overwrote one copy of save 3 in slot 1; its other copy
  // survives in slot 2. Slots 3 and 4 hold save 4.
  const std::vector<std::string> held = {"save 5", "save 5", "save 3", "save 4", "save 4"};
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Bytes> payload = FileUtil::TryLoadFile(Slot(slot), salt);
    ASSERT_TRUE(payload) << slot;
    EXPECT_EQ(std::string(payload->begin(), payload->end()), held[slot]) << slot;
  }
}

TEST_F(FileUtilTest, ARecordIsItsDigestLengthDigestPayloadLengthAndPayload) {
  SaveText("abc");
  const Bytes file = *engine::Storage::ReadAll(Slot(0));
  EXPECT_EQ(file, profiletest::ProfileTest::Record(Text("abc")));
  ASSERT_EQ(file.size(), 4u + 20u + 4u + 3u);
  // Lengths are stored lowest byte first, so for small values the first byte of the field is the
  // value: 20 at offset 0, and 3 at offset 24, after 4 + 20 bytes.
  EXPECT_EQ(file[0], 20);
  EXPECT_EQ(file[24], 3);
}

TEST_F(FileUtilTest, AnEmptySaltDigestsThePayloadAloneAndAnEmptyPayloadIsAValidRecord) {
  SaveText("plain", "");
  const Bytes file = *engine::Storage::ReadAll(Slot(1));
  const engine::Sha1Digest digest = engine::Sha1(Text("plain"));
  // The digest begins after its four-byte length and must equal the plain SHA-1 of the text, with
  // nothing mixed in for the empty salt.
  EXPECT_TRUE(std::equal(digest.begin(), digest.end(), file.begin() + 4));
  EXPECT_EQ(LoadText(""), "plain");

  SaveText("");
  EXPECT_EQ(LoadText(), "");
  // The second save went to slots 2 and 3. Without payload bytes the record is just 4 + 20 + 4 =
  // 28 bytes.
  EXPECT_EQ(engine::Storage::ReadAll(Slot(3))->size(), 28u);
}

TEST_F(FileUtilTest, TheNewestCopyThatVerifiesWins) {
  SaveText("older");
  SaveText("newer");  // slots 2 and 3
  Bytes newest = *engine::Storage::ReadAll(Slot(3));
  // Changing the last payload byte breaks the digest but keeps the lengths right.
  newest.back() ^= 0x01;
  engine::Storage::WriteAll(Slot(3), newest);
  EXPECT_EQ(LoadText(), "newer");  // slot 2, the other copy of the same save

  Bytes other = *engine::Storage::ReadAll(Slot(2));
  // With both copies of the newer save spoiled, the load has to step down to slot 1.
  other.resize(other.size() - 2);
  engine::Storage::WriteAll(Slot(2), other);
  EXPECT_EQ(LoadText(), "older");

  // Under another salt no copy verifies. The files do exist, so the error is IoError and not
  // FileNotFoundError.
  EXPECT_THROW(LoadText("another salt"), Vornu::Common::IoError);
}

TEST_F(FileUtilTest, AFilterRefusingAVerifiedCopySendsTheLoadToTheNextOlderOne) {
  SaveText("older");
  SaveText("newer");
  int offered = 0;
  // The filter sees a payload after its digest has been checked. It is asked about slot 3, slot 2
  // and then slot 1, where it accepts, so slot 0 is not offered.
  const Bytes taken = FileUtil::Load(SavePath(), profiletest::kTestSalt, std::nullopt, true,
                                     [&](std::span<const std::uint8_t> payload) {
                                       ++offered;
                                       return std::string(payload.begin(), payload.end()) == "older";
                                     });
  EXPECT_EQ(std::string(taken.begin(), taken.end()), "older");
  EXPECT_EQ(offered, 3);  // both copies of "newer", then "older"
  // A filter that refuses all copies ends like a folder of damaged ones.
  EXPECT_THROW(FileUtil::Load(SavePath(), profiletest::kTestSalt, std::nullopt, true,
                              [](std::span<const std::uint8_t>) { return false; }),
               Vornu::Common::IoError);
}

TEST_F(FileUtilTest, ThePlainFileIsACandidateAndIsLeftInPlaceBySlotSaves) {
  FileUtil::Save(SavePath(), Text("plain"), profiletest::kTestSalt, 0, -1, 0, 0);
  ASSERT_TRUE(fs::exists(SavePath()));
  // The plain file has no slot number, so the following slot save begins at 0.
  EXPECT_EQ(FileUtil::GetMostRecentSlot(SavePath(), false), -1);
  EXPECT_EQ(LoadText(), "plain");

  SaveText("slots");
  EXPECT_TRUE(fs::exists(Slot(0)));
  EXPECT_TRUE(fs::exists(Slot(1)));
  EXPECT_TRUE(fs::exists(SavePath()));
  // Both the plain file and the slots are candidates now; the slots win by their later times.
  EXPECT_EQ(LoadText(), "slots");
}

TEST_F(FileUtilTest, ASlotBeyondTheRingTakesPartByItsTimeAndTheNextSaveStartsAtZero) {
  // Slot 7 lies outside the ring's 0 to 4. It still competes in loading, but the next save starts
  // at 0 and does not carry on to 8 or to a wrapped 3.
  engine::Storage::WriteAll(dataDir() / "playerdata.7", profiletest::ProfileTest::Record(Text("seven")));
  EXPECT_EQ(FileUtil::GetMostRecentSlot(SavePath(), false), 7);
  EXPECT_EQ(LoadText(), "seven");
  SaveText("next");
  EXPECT_EQ(SlotsNewestFirst().front(), 1);
  EXPECT_TRUE(fs::exists(Slot(0)));
}

// Whatever number the newest file carries, even the largest an int holds, the ring goes on at 0.
TEST_F(FileUtilTest, ANewestSlotOutsideTheRingStartsItAtZeroEvenAtTheLargestNumber) {
  // 4 is the ring's last slot and wraps to 0, 5 is the first number outside, and 2147483647 is the
  // one to which 1 cannot be added in an int.
  for (const char* name : {"playerdata.4", "playerdata.5", "playerdata.2147483647"}) {
    SCOPED_TRACE(name);
    // Slots left by the previous name would otherwise take part in choosing the newest one.
    for (const fs::path& file : FileUtil::GetFilesForPath(SavePath(), false)) fs::remove(file);
    ASSERT_TRUE(engine::Storage::WriteAll(dataDir() / name, {}));  // empty: it never verifies
    SaveText(name);
    // The save takes 0 and 1, so the file placed beforehand is not overwritten and stays last in
    // the order.
    EXPECT_EQ(SlotsNewestFirst(), (std::vector<int>{1, 0, FileUtil::GetSlotForPath(name)}));
    EXPECT_EQ(LoadText(), name);
  }
}

TEST_F(FileUtilTest, FutureTimesAreMovedBackBeforeTheSlotsArePicked) {
  SaveText("from the future");
  const engine::DateTime now = engine::WallClock::UtcNow();
  // Slot 1 is put one tick after slot 0, which keeps it the newest and gives a distance that can
  // be checked after the move.
  for (int slot : {0, 1}) engine::Storage::SetLastWriteTimeUtc(Slot(slot), now.AddHours(1).AddTicks(slot));

  SaveText("now");
  // The newest of the old files lies one minute before now, the other kept its distance.
  EXPECT_EQ(TimeOf(Slot(1)), now.AddMinutes(-1));
  // Both times are shifted by the same amount: slot 1 from an hour and a tick ahead to a minute
  // before now, and slot 0 to one tick before that. Their order survives, so the save goes on to
  // slots 2 and 3.
  EXPECT_EQ(TimeOf(Slot(0)), now.AddMinutes(-1).AddTicks(-1));
  EXPECT_GE(TimeOf(Slot(2)), now);
  EXPECT_EQ(SlotsNewestFirst(), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(LoadText(), "now");
}

TEST_F(FileUtilTest, SaveRefusesBadArgumentsByName) {
  const Bytes data = Text("0123456789");
  // Returns the name of the refused argument, or "none" when the save went through.
  auto rangeError = [&](int offset, int length) {
    try {
      FileUtil::Save(SavePath(), data, "", offset, length, 1, 5);
    } catch (const Vornu::Common::ArgumentOutOfRangeError& e) {
      return e.paramName;
    }
    return std::string("none");
  };
  EXPECT_EQ(rangeError(-1, 2), "offset");
  // The data has ten bytes, so 0 + 11 and 8 + 3 both run past the end. With offset 11 even the
  // "rest of the data" length of -1 is refused, and the length is the argument named. -2 is no
  // marker and is refused as well.
  EXPECT_EQ(rangeError(0, 11), "length");
  EXPECT_EQ(rangeError(8, 3), "length");
  EXPECT_EQ(rangeError(11, -1), "length");
  EXPECT_EQ(rangeError(0, -2), "length");
  EXPECT_THROW(FileUtil::Save("", data), Vornu::Common::ArgumentMissingError);
  EXPECT_THROW(FileUtil::Load(""), Vornu::Common::ArgumentMissingError);

  EXPECT_EQ(rangeError(7, -1), "none");
  // Offset 7 with length -1 saves the rest of the ten bytes. It is read back with the empty salt
  // it was saved under.
  EXPECT_EQ(LoadText(""), "789");
}

TEST_F(FileUtilTest, TheSlotIsTheNumberAfterTheLastPoint) {
  // -1 stands for no slot and covers a missing point, an empty or non-numeric ending and a number
  // too large for an int. A negative number such as -2 is returned as it is read.
  const std::vector<std::pair<std::string, int>> cases = {
      {"playerdata", -1},
      {"playerdata.0", 0},
      {"playerdata.4", 4},
      {"dir/playerdata.12", 12},
      {"playerdata.x", -1},
      {"playerdata.-2", -2},
      {"a.b.3", 3},
      {"playerdata.", -1},
      {"playerdata.99999999999", -1},
  };
  for (const auto& [name, slot] : cases) EXPECT_EQ(FileUtil::GetSlotForPath(name), slot) << name;
}

TEST_F(FileUtilTest, RecordsWithImpossibleLengthsAreRefusedUnread) {
  const Bytes good = profiletest::ProfileTest::Record(Text("payload"));
  // Each copy differs from the good record in one length field: offset 0 holds the digest length
  // and offset 24 the payload length. The payload has seven bytes, so 8 is the smallest length
  // that overruns it.
  auto withInt = [&](std::size_t offset, std::int32_t value) {
    Bytes bytes = good;
    for (int k = 0; k < 4; ++k)
      bytes[offset + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
    return bytes;
  };
  const std::span<const std::uint8_t> salt(reinterpret_cast<const std::uint8_t*>(profiletest::kTestSalt),
                                           std::strlen(profiletest::kTestSalt));
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"digest length 0x7fffffff", withInt(0, 0x7fffffff)},
      {"digest length 16", withInt(0, 16)},
      {"digest length -1", withInt(0, -1)},
      {"payload length 0x7fffffff", withInt(24, 0x7fffffff)},
      {"payload length -5", withInt(24, -5)},
      {"payload length one too many", withInt(24, 8)},
      {"cut inside the digest", Bytes(good.begin(), good.begin() + 10)},
      {"cut inside the payload length", Bytes(good.begin(), good.begin() + 26)},
      {"empty", {}},
  };
  for (const auto& [name, bytes] : cases) {
    engine::Storage::WriteAll(Slot(0), bytes);
    EXPECT_FALSE(FileUtil::TryLoadFile(Slot(0), salt)) << name;
  }
  // The unchanged record loads from the same slot, so the refusals above came from the changed
  // bytes and not from the salt or the path.
  engine::Storage::WriteAll(Slot(0), good);
  ASSERT_TRUE(FileUtil::TryLoadFile(Slot(0), salt));
  EXPECT_EQ(*FileUtil::TryLoadFile(Slot(0), salt), Text("payload"));
  EXPECT_FALSE(FileUtil::TryLoadFile(dataDir() / "missing", salt));
}

// Blocks a target by putting a folder where the store writes its temporary file.
void BlockTarget(const fs::path& target) {
  // For playerdata.1 the folder is named .playerdata.1.tmp. A file cannot be opened for writing
  // under a name that a folder holds, so the write fails before the slot itself is touched.
  fs::create_directory(target.parent_path() / ("." + target.filename().string() + ".tmp"));
}

TEST_F(FileUtilTest, AFailedSaveLeavesEveryCopyOnDiskAsItWas) {
  SaveText("A");  // 0, 1
  SaveText("B");  // 2, 3
  SaveText("C");  // 4, 0
  // After the third save the newest slot is 0, so the next targets are 1 and 2: the second copy of
  // A and the first of B. Those two are remembered and blocked.
  const Bytes copyA = *engine::Storage::ReadAll(Slot(1));
  const Bytes copyB = *engine::Storage::ReadAll(Slot(2));
  BlockTarget(Slot(1));
  BlockTarget(Slot(2));

  engine::LogCapture log;
  log.Silence();
  EXPECT_THROW(SaveText("D"), Vornu::Common::IoError);
  EXPECT_EQ(*engine::Storage::ReadAll(Slot(1)), copyA);
  EXPECT_EQ(*engine::Storage::ReadAll(Slot(2)), copyB);
  // Neither target was written, so C in slot 0 remains the newest copy.
  EXPECT_EQ(LoadText(), "C");

  // One target left writable is enough.
  fs::remove(dataDir() / ".playerdata.2.tmp");
  // The failed save did not move the ring, so the targets are 1 and 2 again. Slot 1 is still
  // blocked, and the copy in slot 2 is enough for the save to succeed.
  EXPECT_NO_THROW(SaveText("D"));
  EXPECT_EQ(LoadText(), "D");
  EXPECT_EQ(*engine::Storage::ReadAll(Slot(1)), copyA);
}

// A save killed before its rename leaves its hidden temporary behind; the next save clears every
// such leftover of its ring, and nothing else: not a slot, not another file's, not a folder.
TEST_F(FileUtilTest, ASaveRemovesTheTemporariesThatAnEarlierSaveLeftBehind) {
  // The plain file's temporary and that of slot 17, beyond the ring, count as leftovers too.
  const std::vector<std::string> leftovers = {".playerdata.3.tmp", ".playerdata.0.tmp", ".playerdata.tmp",
                                              ".playerdata.17.tmp"};
  // These names miss the pattern narrowly: no leading point, an ending that is not a number,
  // something after .tmp, or another file's name.
  const std::vector<std::string> kept = {"playerdata.3", ".playerdata.x.tmp", ".playerdata.3.tmp.old",
                                         ".playerdatas.1.tmp", ".prefs.json.tmp", "playerdata.2.tmp"};
  for (const std::string& name : leftovers) ASSERT_TRUE(engine::Storage::WriteAll(dataDir() / name, Text("half")));
  for (const std::string& name : kept) ASSERT_TRUE(engine::Storage::WriteAll(dataDir() / name, Text("other")));
  // The name matches the pattern here, so it is being a folder that must spare it.
  fs::create_directory(dataDir() / ".playerdata.4.tmp");

  FileUtil::RemoveStaleTemporaryFiles(SavePath());
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dataDir() / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dataDir() / name)) << name;
  EXPECT_TRUE(fs::is_directory(dataDir() / ".playerdata.4.tmp"));

  // The save does the same of its own accord.
  ASSERT_TRUE(engine::Storage::WriteAll(dataDir() / ".playerdata.2.tmp", Text("half")));
  // The newest slot file is playerdata.3, so this save turns to slots 4 and 0. The leftover of
  // slot 2 has to go although that slot is not being written.
  SaveText("after the kill");
  EXPECT_FALSE(fs::exists(dataDir() / ".playerdata.2.tmp"));
  EXPECT_EQ(LoadText(), "after the kill");
}

TEST_F(FileUtilTest, DictionaryRecordsSkipUnknownNamesAndRefuseCountsThatCannotFit) {
  enum class Colour { red = 0, green = 1 };
  const engine::EnumTable<Colour> names{{Colour::red, "red"}, {Colour::green, "green"}};

  engine::BinaryWriter writer;
  // A dictionary is a count followed by its name and value pairs. Three of them are written one
  // after another, and the reads below must keep that order because they share one reader.
  writer.WriteInt32(4);
  for (const char* name : {"red", "Green", "blue", "green"}) {
    writer.WriteString(name);
    writer.WriteString(std::string("v-") + name);
  }
  writer.WriteInt32(3);
  for (const char* name : {"RED", "purple", "green"}) {
    writer.WriteString(name);
    writer.WriteInt32(7);
  }
  writer.WriteInt32(0);
  engine::BinaryReader reader(writer.Bytes());
  const auto texts = FileUtil::ReadEnumStringDictionary(reader, names);
  // Four pairs give two entries: blue is unknown, and green ends with the value of the last pair.
  // A skipped pair must still have its value read, or the next name would be taken from the wrong
  // place.
  ASSERT_EQ(texts.Count(), 2u);
  EXPECT_EQ(*texts.Find(Colour::red), "v-red");
  EXPECT_EQ(*texts.Find(Colour::green), "v-green");
  const auto ints = FileUtil::ReadEnumFromIntOfDict(reader, names);
  ASSERT_EQ(ints.Count(), 2u);
  // The name was written as RED, so names are matched without regard to case.
  EXPECT_EQ(*ints.Find(Colour::red), 7);
  EXPECT_TRUE(FileUtil::ReadStringStringDictionary(reader).Empty());

  // One pair follows the count, so even a modest 3 asks for more than the data holds. All three
  // counts must end in EndOfStream.
  for (const std::int32_t count : {0x7fffffff, -1, 3}) {
    engine::BinaryWriter bad;
    bad.WriteInt32(count);
    bad.WriteString("red");
    bad.WriteString("x");
    engine::BinaryReader badReader(bad.Bytes());
    EXPECT_THROW(FileUtil::ReadEnumStringDictionary(badReader, names), engine::EndOfStream) << count;
  }

  OrderedDictionary<Colour, std::int32_t> undefined;
  // 9 has no name in the table. Writing fails with an error instead of storing an entry that could
  // not be read back by name.
  undefined.Set(static_cast<Colour>(9), 1);
  engine::BinaryWriter out;
  try {
    FileUtil::WriteEnumToIntOfDict(out, undefined, names);
    ADD_FAILURE() << "an undefined key was written";
  } catch (const Vornu::Common::IoError& e) {
    EXPECT_STREQ(e.what(), "Key is not enum constant");
  }
}

TEST_F(FileUtilTest, ArraysAreEqualWhenBothAreAbsentOrHoldTheSameElements) {
  const std::vector<int> a = {1, 2, 3}, b = {1, 2, 3}, c = {1, 2};
  using Span = std::optional<std::span<const int>>;
  EXPECT_TRUE(FileUtil::ArraysAreEqual<int>(Span(), Span()));
  // An absent array is not equal to one that is there.
  EXPECT_FALSE(FileUtil::ArraysAreEqual<int>(Span(a), Span()));
  EXPECT_TRUE(FileUtil::ArraysAreEqual<int>(Span(a), Span(b)));
  EXPECT_FALSE(FileUtil::ArraysAreEqual<int>(Span(a), Span(c)));
}

}  // namespace
