// Profile tests: what a launch loads from a damaged set of save files. Two saves are on disk (100
// coins, then 200 coins, two copies each); each case damages them and names what must load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "engine/Storage.h"
#include "tests/profile/ProfileFixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Drives a launch against save files that were changed on disk after two good saves. The table of
// cases pairs a damage function with the coins that must load; the parameterized test saves twice,
// applies the damage, restarts the profile and compares. Damage comes in three sorts: records that
// no longer verify, records that verify but hold a payload the profile cannot read, and changed
// file times or missing files. Two further tests save again after the damage and restart once
// more, to show that the new save is the one taken.
class DamagedSaveTest : public profiletest::ProfileTest {
 protected:
  // Slots 0 and 1 hold the save of 100 coins, 2 and 3 (the newest) the save of 200.
  void SaveTwice() {
    Profile().amountOfCoins(100);
    Profile().Save();
    Profile().amountOfCoins(200);
    Profile().Save();
  }
};

// The result of ReadAll is dereferenced unchecked, so the file must exist.
Bytes Read(const fs::path& file) { return *engine::Storage::ReadAll(file); }
void Write(const fs::path& file, const Bytes& bytes) { engine::Storage::WriteAll(file, bytes); }

// Stores the value with its lowest byte first, as the record's length fields are laid out: -20
// becomes EC FF FF FF. The cast to unsigned keeps the shifts working on plain bits for negative
// values.
void PutInt(Bytes& bytes, std::size_t offset, std::int32_t value) {
  for (int k = 0; k < 4; ++k)
    bytes[offset + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
}

// Case names this class in its function type, while the class takes Case as its parameter, so one
// of the two has to be declared ahead.
class DamagedSaveTable;

struct Case {
  const char* name;
  std::function<void(DamagedSaveTable&)> damage;
  int coins;  // -1: a new profile
  bool errorLogged;
};

// The damage functions live outside the class, so the slot paths and the folder are offered to
// them through public methods.
class DamagedSaveTable : public DamagedSaveTest, public ::testing::WithParamInterface<Case> {
 public:
  fs::path SlotPath(int slot) const { return Slot(slot); }
  fs::path Folder() const { return dataDir(); }
};

// In a file of 56 bytes or more the middle lies beyond the 28 bytes of digest and lengths, so the
// flipped bit falls in the payload and the stored digest no longer matches.
void FlipPayloadByte(DamagedSaveTable& t, int slot) {
  Bytes bytes = Read(t.SlotPath(slot));
  bytes[bytes.size() / 2] ^= 0x40;
  Write(t.SlotPath(slot), bytes);
}
void Truncate(DamagedSaveTable& t, int slot) {
  Bytes bytes = Read(t.SlotPath(slot));
  // The payload length field is left as it was and now promises seven bytes more than the file
  // has.
  bytes.resize(bytes.size() - 7);
  Write(t.SlotPath(slot), bytes);
}
// The offsets used below are 0, the digest length, and 24, the payload length (4 + 20 bytes in).
void SetInt(DamagedSaveTable& t, int slot, std::size_t offset, std::int32_t value) {
  Bytes bytes = Read(t.SlotPath(slot));
  PutInt(bytes, offset, value);
  Write(t.SlotPath(slot), bytes);
}
// Replaces both copies of the newest save with records that verify but hold `payload`.
void ReplaceNewest(DamagedSaveTable& t, const Bytes& payload) {
  for (int slot : {2, 3}) Write(t.SlotPath(slot), profiletest::ProfileTest::Record(payload));
}
// Builds a payload by hand: the integers, then the tail as raw bytes with no length of its own, so
// a case can stop or lie at any point of the layout.
Bytes VersionThen(std::initializer_list<std::int32_t> ints, const std::string& tail = "") {
  engine::BinaryWriter writer;
  for (std::int32_t value : ints) writer.WriteInt32(value);
  writer.WriteBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(tail.data()), tail.size()));
  return writer.ToBytes();
}

const std::vector<Case> kCases = {
    {"nothing damaged", [](DamagedSaveTable&) {}, 200, false},
    {"newest copy with a flipped byte", [](DamagedSaveTable& t) { FlipPayloadByte(t, 3); }, 200, false},
    {"both newest copies with a flipped byte",
     [](DamagedSaveTable& t) {
       FlipPayloadByte(t, 3);
       FlipPayloadByte(t, 2);
     },
     100, false},
    {"a flipped byte in the stored digest",
     [](DamagedSaveTable& t) {
       for (int slot : {2, 3}) {
         Bytes bytes = Read(t.SlotPath(slot));
         // Byte 9 lies within the digest, which fills bytes 4 to 23; the payload itself stays
         // intact.
         bytes[9] ^= 0x01;
         Write(t.SlotPath(slot), bytes);
       }
     },
     100, false},
    {"newest copies truncated",
     [](DamagedSaveTable& t) {
       Truncate(t, 3);
       Truncate(t, 2);
     },
     100, false},
    {"newest copies emptied",
     [](DamagedSaveTable& t) {
       Write(t.SlotPath(3), {});
       Write(t.SlotPath(2), {});
     },
     100, false},
    {"huge digest length",
     [](DamagedSaveTable& t) {
       SetInt(t, 3, 0, 0x7fffffff);
       SetInt(t, 2, 0, -20);
     },
     100, false},
    {"huge payload length",
     [](DamagedSaveTable& t) {
       SetInt(t, 3, 24, 0x7fffffff);
       SetInt(t, 2, 24, -1);
     },
     100, false},
    {"verified payload with a huge key count",
     [](DamagedSaveTable& t) {
       // The record's digest is right here, so the refusal has to come from reading the profile
       // out of the payload, and the load must then go on to the older save.
       ReplaceNewest(t, VersionThen({1, 0x7fffffff}));
     },
     100, false},
    {"verified payload with a huge string length",
     [](DamagedSaveTable& t) {
       // One key is announced, and its name claims 0x7fffffff bytes, written seven bits to a byte.
       // The literal is split because the A of the name would otherwise be read as part of the
       // last hex escape.
       ReplaceNewest(t, VersionThen({1, 1},
                                    "\xff\xff\xff\xff\x07"
                                    "AmountOfCoins"));
     },
     100, false},
    {"verified payload with a huge consumable count",
     [](DamagedSaveTable& t) {
       // Zero keys bring the reader straight to the consumable count.
       ReplaceNewest(t, VersionThen({1, 0, 0x10000000}));
     },
     100, false},
    {"verified payload cut after the version", [](DamagedSaveTable& t) { ReplaceNewest(t, VersionThen({1})); }, 100,
     false},
    {"verified payload with a damaged array element",
     [](DamagedSaveTable& t) {
       GameDataInfo::KeyDictionary keys;
       keys.Set(GameDataInfo::Key::AmountOfCoins, "300");
       // The second element is no boolean. The readable 300 coins must not be kept either: one bad
       // element refuses the whole payload, and the load falls back to 100.
       keys.Set(GameDataInfo::Key::AchievementReward, "True,perhaps");
       ReplaceNewest(t, profiletest::ProfileTest::Payload(keys));
     },
     100, false},
    {"wrong salt on every copy",
     [](DamagedSaveTable& t) {
       for (int slot = 0; slot < 4; ++slot) {
         Bytes bytes = Read(t.SlotPath(slot));
         // The payload starts after 4 + 20 + 4 bytes. It is wrapped again unchanged, so the salt
         // is all that differs.
         const Bytes payload(bytes.begin() + 28, bytes.end());
         Write(t.SlotPath(slot), profiletest::ProfileTest::Record(payload, "not the salt"));
       }
     },
     -1, true},
    {"all copies bad",
     [](DamagedSaveTable& t) {
       for (int slot = 0; slot < 4; ++slot) FlipPayloadByte(t, slot);
     },
     -1, true},
    {"no copies",
     [](DamagedSaveTable& t) {
       // With no files at all there is nothing that failed to read, so a new profile starts
       // without the error.
       for (int slot = 0; slot < 4; ++slot) fs::remove(t.SlotPath(slot));
     },
     -1, false},
    {"a stray file that only looks like a slot",
     [](DamagedSaveTable& t) {
       Write(t.Folder() / "playerdata.9", Bytes(100, 0xAB));
       // Dated a day ahead, the stray file is tried first; it must fail and leave the load to slot
       // 3.
       engine::Storage::SetLastWriteTimeUtc(t.Folder() / "playerdata.9", profiletest::kNow.AddDays(1));
     },
     200, false},
    // The order of the copies is their last-write times, so an older copy dated ahead is taken;
    // the next save moves the times back and wins again (see the save test below).
    {"older copies dated a day ahead",
     [](DamagedSaveTable& t) {
       for (int slot : {0, 1}) engine::Storage::SetLastWriteTimeUtc(t.SlotPath(slot), profiletest::kNow.AddDays(1));
     },
     100, false},
};

TEST_P(DamagedSaveTable, LoadsTheNewestCopyThatReadsOrANewProfile) {
  const Case& c = GetParam();
  SaveTwice();
  c.damage(*this);
  // The capture starts after the damage and before the restart, so the log checked below is that
  // of the launch.
  engine::LogCapture log;
  log.Silence();
  Restart();
  const GameDataInfo& p = Profile();
  if (c.coins < 0) {
    EXPECT_EQ(p.amountOfCoins(), 0);
    EXPECT_EQ(p.amountOfKeys(), 5);
    EXPECT_TRUE(p.dirty());
  } else {
    EXPECT_EQ(p.amountOfCoins(), c.coins);
    EXPECT_FALSE(p.dirty());
  }
  EXPECT_EQ(log.Contains("no save copy could be read", engine::LogLevel::Error), c.errorLogged);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSaveTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // GoogleTest refuses spaces and punctuation in test names. Names must
                             // still differ after the replacement, and the cast is there because
                             // isalnum is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST_F(DamagedSaveTest, ASaveAfterCopiesDatedAheadIsTheOneTheNextLaunchLoads) {
  SaveTwice();
  for (int slot = 0; slot < 4; ++slot) engine::Storage::SetLastWriteTimeUtc(Slot(slot), profiletest::kNow.AddHours(5));
  Restart();
  Profile().amountOfCoins(300);
  Profile().Save();
  Restart();
  EXPECT_EQ(Profile().amountOfCoins(), 300);
  // Slot 3 stood five hours ahead; the save has moved it to before now, which lets the fresh
  // copies count as the newest.
  EXPECT_LT(*engine::Storage::LastWriteTimeUtc(Slot(3)), profiletest::kNow);
}

TEST_F(DamagedSaveTest, ANewProfileAfterDamageIsWhatTheNextLaunchLoads) {
  SaveTwice();
  for (int slot = 0; slot < 4; ++slot) {
    Bytes bytes = Read(Slot(slot));
    // The last byte belongs to the payload, so this spoils all four copies.
    bytes.back() ^= 0x01;
    Write(Slot(slot), bytes);
  }
  engine::LogCapture log;
  log.Silence();
  Restart();
  ASSERT_TRUE(Profile().dirty());
  Profile().amountOfCoins(7);
  // The new profile is dirty, so this call writes it although the old, damaged copies are still in
  // the folder.
  Profile().SaveIfDirty();
  Restart();
  EXPECT_FALSE(Profile().dirty());
  EXPECT_EQ(Profile().amountOfCoins(), 7);
  EXPECT_EQ(Profile().amountOfKeys(), 5);
}

}  // namespace
