// Tests of the platform layer: JSON parsing, record binding onto default records (missing,
// unknown and wrong-typed fields, unset versus empty, nested arrays, colours) and enum names.
#include "engine/Json.h"

#include <gtest/gtest.h>

namespace {

using engine::ApplyRecord;
using engine::Color32;
using engine::Json;
using engine::RecordError;
using engine::WriteRecord;

// Checks how JSON text is parsed, bound onto plain records and written back. A record lists its
// members once in a Fields template, and that list drives both ApplyRecord and WriteRecord, so
// names and order agree in both directions. Tests start from a record with known defaults, apply
// some text and compare the whole record, which also catches changes to fields that the text did
// not name.
enum class Tier { Bronze = 0, Silver = 1, Gold = 2 };

struct Entry {
  int amount = 0;
  // The default is not zero, so a test can tell a defaulted weight from one that was cleared.
  float weight = 1.0f;
  // The visitor is called with each JSON name and a reference to the member. A member left out
  // here would be neither read nor written, and the order of calls is the order of the output.
  template <class V>
  void Fields(V& v) {
    v("amount", amount);
    v("weight", weight);
  }
  // Memberwise and exact, floats included, so a value that lost precision on the way counts as
  // different.
  bool operator==(const Entry&) const = default;
};

// Holds one member for each kind of value the binder handles. Several defaults are neither zero
// nor empty, so a field that is wrongly reset shows up when compared with a fresh Sample.
struct Sample {
  int price = 10;
  std::int64_t big = 0;
  float ratio = 0.5f;
  double precise = 0.0;
  bool enabled = true;
  std::string name = "none";
  // Optional members have three outcomes to keep apart: never set, set but empty, and reset by
  // null.
  std::optional<std::string> title;
  Tier tier = Tier::Bronze;
  std::vector<int> tiers{1, 2};
  std::vector<float> speeds;
  std::vector<std::string> tags;
  std::optional<std::vector<int>> levels;
  Entry single;
  std::vector<Entry> entries;
  // A fixed array cannot grow or shrink with the JSON, so shorter and longer arrays need rules of
  // their own.
  std::array<Entry, 4> slots{};
  Color32 tint{1, 2, 3, 4};

  template <class V>
  void Fields(V& v) {
    v("price", price);
    v("big", big);
    v("ratio", ratio);
    v("precise", precise);
    v("enabled", enabled);
    v("name", name);
    v("title", title);
    v("tier", tier);
    v("tiers", tiers);
    v("speeds", speeds);
    v("tags", tags);
    v("levels", levels);
    v("single", single);
    v("entries", entries);
    v("slots", slots);
    v("tint", tint);
  }
  bool operator==(const Sample&) const = default;
};

struct Small {
  std::string playerName;
  int hasGoldMedal = 0;
  float speed = 0.1f;
  std::optional<std::string> note;
  template <class V>
  void Fields(V& v) {
    v("playerName", playerName);
    v("hasGoldMedal", hasGoldMedal);
    v("speed", speed);
    v("note", note);
  }
};

TEST(JsonTest, ParseKeepsMemberOrderAndReportsErrors) {
  const auto json = engine::ParseJson(R"({"b":1,"a":[true,null],"c":"x"})");
  ASSERT_TRUE(json);
  // Member b stays ahead of a, so the parsed object is not sorted by key.
  EXPECT_EQ(engine::DumpJson(*json), R"({"b":1,"a":[true,null],"c":"x"})");
  // In turn: no text, an unclosed object, a trailing comma, an unclosed array, text after the
  // value, a cut-off literal and an escape that JSON does not have.
  for (const char* bad : {"", "{", R"({"a":1,})", "[1,2", "{} trailing", "nul", R"({"a":"\x"})"}) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_FALSE(engine::ParseJson("{"));  // no error text asked for
}

TEST(JsonTest, DeepNestingIsRefusedNotRecursed) {
  std::string error;
  // A parser that recursed once per bracket could run out of stack here. The refusal has to be an
  // ordinary error that mentions nesting, while the 200 levels below must still parse.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(engine::ParseJson(deep, &error));
  EXPECT_NE(error.find("nesting"), std::string::npos);
  const std::string fine = std::string(200, '[') + std::string(200, ']');
  EXPECT_TRUE(engine::ParseJson(fine));
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(engine::ParseJson("[\"" + std::string(1000, '[') + "\\\"\"]"));
}

TEST(JsonTest, MissingFieldsKeepValuesAndUnknownOnesAreIgnored) {
  Sample record;
  // The unknown member holds a nested object with an array, and all of it is skipped.
  ApplyRecord(R"({"price":5,"nope":{"deep":[1]},"name":"coins"})", record);
  Sample expected;
  expected.price = 5;
  expected.name = "coins";
  EXPECT_EQ(record, expected);
  ApplyRecord("{}", record);
  EXPECT_EQ(record, expected);
}

TEST(JsonTest, EveryFieldKindReads) {
  Sample record;
  // The value of big does not fit in 32 bits, and precise is far below the smallest float, so each
  // needs its full-width type.
  ApplyRecord(R"({"price":-3,"big":3000000000,"ratio":0.25,"precise":1e-300,"enabled":false,
                  "title":"Boss","tier":2,"tiers":[],"speeds":[1,2.5],"tags":["a",""],"levels":[4],
                  "single":{"amount":9},"entries":[{"amount":1},{"weight":2}],
                  "slots":[{"amount":7}],"tint":{"r":255,"a":0}})",
              record);
  EXPECT_EQ(record.price, -3);
  EXPECT_EQ(record.big, 3000000000LL);
  EXPECT_EQ(record.ratio, 0.25f);
  EXPECT_EQ(record.precise, 1e-300);
  EXPECT_FALSE(record.enabled);
  EXPECT_EQ(record.title, "Boss");
  EXPECT_EQ(record.tier, Tier::Gold);
  EXPECT_TRUE(record.tiers.empty());
  EXPECT_EQ(record.speeds, (std::vector<float>{1.0f, 2.5f}));
  EXPECT_EQ(record.tags, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(record.levels, std::vector<int>{4});
  EXPECT_EQ(record.single, (Entry{9, 1.0f}));
  // New elements start from Entry's defaults: the first has no weight and gets 1, the second has
  // no amount and gets 0.
  EXPECT_EQ(record.entries, (std::vector<Entry>{{1, 1.0f}, {0, 2.0f}}));
  EXPECT_EQ(record.slots[0], (Entry{7, 1.0f}));
  // Only r and a were given, so g and b keep 2 and 3 from the default tint.
  EXPECT_EQ(record.tint, (Color32{255, 2, 3, 0}));
}

TEST(JsonTest, UnsetDiffersFromEmpty) {
  Sample record;
  ApplyRecord(R"({"price":1})", record);
  EXPECT_FALSE(record.title);
  EXPECT_FALSE(record.levels);
  ApplyRecord(R"({"title":"","levels":[]})", record);
  ASSERT_TRUE(record.title);
  EXPECT_EQ(*record.title, "");
  ASSERT_TRUE(record.levels);
  EXPECT_TRUE(record.levels->empty());
  ApplyRecord(R"({"title":null,"levels":null,"name":null})", record);
  EXPECT_FALSE(record.title);
  EXPECT_FALSE(record.levels);
  EXPECT_EQ(record.name, "none");  // null on a plain field counts as absent
}

TEST(JsonTest, NestedRecordsApplyInPlaceAndArraysFillInOrder) {
  Sample record;
  record.single = {5, 3.0f};
  record.slots = {Entry{1, 1}, Entry{2, 2}, Entry{3, 3}, Entry{4, 4}};
  ApplyRecord(R"({"single":{"amount":6},"slots":[{"amount":10},{"weight":20}]})", record);
  // The nested record keeps its weight of 3 because it is updated in place. Array elements differ:
  // slot 1 had amount 2 but starts afresh, so its amount becomes 0.
  EXPECT_EQ(record.single, (Entry{6, 3.0f}));
  EXPECT_EQ(record.slots[0], (Entry{10, 1.0f}));
  EXPECT_EQ(record.slots[1], (Entry{0, 20.0f}));
  EXPECT_EQ(record.slots[2], (Entry{3, 3.0f}));  // beyond the JSON array: kept
  EXPECT_EQ(record.slots[3], (Entry{4, 4.0f}));
  // The four empty objects reset the four slots to defaults; the elements with 99 and 98 have no
  // slot to go to.
  ApplyRecord(R"({"slots":[{},{},{},{},{"amount":99},{"amount":98}]})", record);  // extra elements ignored
  EXPECT_EQ(record.slots[3], Entry{});
}

TEST(JsonTest, WrongTypesThrowNamingTheField) {
  struct Case {
    const char* text;
    // The quoted path that the message must contain, with element index and nested member where
    // they apply.
    const char* field;
  };
  const Case cases[] = {
      {R"({"price":"5"})", "'price'"},
      {R"({"price":2.5})", "'price'"},
      {R"({"price":3000000000})", "'price'"},
      {R"({"enabled":1})", "'enabled'"},
      {R"({"name":5})", "'name'"},
      {R"({"title":[]})", "'title'"},
      {R"({"tier":"Gold"})", "'tier'"},
      {R"({"tiers":[1,"x"]})", "'tiers[1]'"},
      {R"({"tiers":{}})", "'tiers'"},
      {R"({"entries":[{"amount":true}]})", "'entries[0].amount'"},
      {R"({"slots":[{},{"weight":"heavy"}]})", "'slots[1].weight'"},
      {R"({"single":[1]})", "'single'"},
      {R"({"tint":{"r":300}})", "'tint.r'"},
      {R"({"tint":{"g":-1}})", "'tint.g'"},
      {R"({"tint":"red"})", "'tint'"},
      {R"({"levels":[1.5]})", "'levels[0]'"},
  };
  for (const Case& c : cases) {
    Sample record;
    try {
      ApplyRecord(c.text, record);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const RecordError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
    // Some cases fail late, such as tiers, where 1 is valid and the second element is not. Not
    // even that first element may reach the record.
    EXPECT_EQ(record, Sample{}) << "a failed apply left changes: " << c.text;
  }
}

TEST(JsonTest, WholeNumbersInRealFormAreIntegers) {
  Sample record;
  // A real without a fraction is accepted for an integer field, while 2.5 is an error for the same
  // field.
  ApplyRecord(R"({"price":2.0,"big":1e3})", record);
  EXPECT_EQ(record.price, 2);
  EXPECT_EQ(record.big, 1000);
  // 1e19 is whole but above the largest 64-bit signed value, about 9.22e18.
  EXPECT_THROW(ApplyRecord(R"({"big":1e19})", record), RecordError);
}

TEST(JsonTest, MalformedTextOrNonObjectThrows) {
  Sample record;
  // Besides broken text, this covers valid JSON whose top level is an array, a number, null or a
  // string.
  for (const char* text : {"", R"({"price":)", "[1,2]", "5", "null", R"("text")"}) {
    EXPECT_THROW(ApplyRecord(text, record), RecordError) << text;
  }
  EXPECT_EQ(record, Sample{});
}

TEST(JsonTest, WriteIsCompactInDeclaredOrder) {
  Small small;
  small.playerName = "Player123456";
  small.hasGoldMedal = 2;
  // The float is written as 0.1 and not as the longer digits of its double value. An unset
  // optional is written as null, not left out.
  EXPECT_EQ(WriteRecord(small), R"({"playerName":"Player123456","hasGoldMedal":2,"speed":0.1,"note":null})");
  small.note = "";
  EXPECT_EQ(WriteRecord(small), R"({"playerName":"Player123456","hasGoldMedal":2,"speed":0.1,"note":""})");
  const Json json = engine::RecordToJson(Sample{});
  EXPECT_EQ(json.begin().key(), "price");
  EXPECT_EQ(json["tint"].dump(), R"({"r":1,"g":2,"b":3,"a":4})");
  // Enums are written as their number, which is also the form that reading expects.
  EXPECT_EQ(json["tier"], 0);
  EXPECT_EQ(json["slots"].size(), 4u);
}

TEST(JsonTest, WriteThenApplyRoundTrips) {
  // Each field is given a value other than its default, so one that is dropped while writing or
  // reading makes the comparison fail.
  Sample full;
  full.price = -7;
  full.big = -5000000000LL;
  full.ratio = 1.0f / 3.0f;
  // The sum is not the double nearest to 0.3, so it survives only if enough digits are written.
  full.precise = 0.1 + 0.2;
  full.enabled = false;
  full.name = "quote \" slash \\ tab \t \xC3\xA9";
  full.title = "t";
  full.tier = Tier::Silver;
  full.tiers = {3, 0, 12};
  full.speeds = {0.1f, 1e-7f, 3.4e38f, 7.038531e-26f};  // the last one's shortest text reads back wrong via double
  full.tags = {"", "x"};
  // Set but empty: it has to come back as an empty list and not as unset.
  full.levels = std::vector<int>{};
  full.single = {4, 0.7f};
  full.entries = {{1, 0.3f}, {2, 0.6f}};
  full.slots = {Entry{1, 1}, Entry{2, 2}, Entry{3, 3}, Entry{4, 4}};
  full.tint = {10, 20, 30, 40};
  Sample read;
  ApplyRecord(WriteRecord(full), read);
  EXPECT_EQ(read, full);
}

TEST(JsonTest, TextThatIsNotUtf8StillWrites) {
  Small small;
  // The byte 0xFF cannot occur in UTF-8. Writing replaces it instead of failing, so one bad name
  // does not prevent a save.
  small.playerName = "bad\xFF";
  const std::string text = WriteRecord(small);
  EXPECT_NE(text.find("bad\xEF\xBF\xBD"), std::string::npos);  // U+FFFD
}

TEST(JsonTest, EnumTableNamesAndParses) {
  const engine::EnumTable<Tier> table{{Tier::Bronze, "Bronze"}, {Tier::Silver, "Silver"}, {Tier::Gold, "Gold"}};
  EXPECT_EQ(table.NameOf(Tier::Gold), "Gold");
  EXPECT_EQ(table.NameOf(static_cast<Tier>(7)), "");
  EXPECT_EQ(table.Parse("Gold"), Tier::Gold);
  // Blanks around a name are ignored, but case counts unless ParseIgnoreCase is used.
  EXPECT_EQ(table.Parse(" Silver "), Tier::Silver);
  EXPECT_EQ(table.Parse("gold"), std::nullopt);
  EXPECT_EQ(table.ParseIgnoreCase("gOLD"), Tier::Gold);
  // Digits, with or without a plus sign, are taken as the value itself, provided that the table
  // defines it.
  EXPECT_EQ(table.Parse("1"), Tier::Silver);
  EXPECT_EQ(table.Parse("+2"), Tier::Gold);
  EXPECT_EQ(table.Parse("7"), std::nullopt);   // a number that names no value
  EXPECT_EQ(table.Parse("-1"), std::nullopt);
  EXPECT_EQ(table.Parse(""), std::nullopt);
  EXPECT_EQ(table.Parse("Gold,Silver"), std::nullopt);
  EXPECT_TRUE(table.IsDefined(2));
  EXPECT_FALSE(table.IsDefined(3));
  EXPECT_EQ(table.Count(), 3u);
}

}  // namespace
