// Screens tests: the digit-sprite number: copies of the first digit made as needed, the number
// centred with its units digit rightmost, each sprite named after its digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Widget.h"
#include "tests/support/RuntimeFixture.h"
#include "ui/screens/DigitalToSprites.h"

namespace testsupport {
namespace {

class DigitalToSpritesTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::SceneObject& holder = engine::SceneObject::Create("Score");
    engine::SceneObject& first = engine::SceneObject::Create("Digit", &holder);
    first.AddComponent<engine::ui::Sprite>().setWidth(40);
    number = &holder.AddComponent<DigitalToSprites>();
    number->digital.reset(&first);
    number->digitalFormat = "Digit_{0}";
  }
  // The enabled sprites from the units digit up: name and x.
  std::vector<std::pair<std::string, float>> Shown() const {
    std::vector<std::pair<std::string, float>> shown;
    for (const auto& sprite : number->digitalSprites)
      if (sprite && sprite->enabled()) shown.emplace_back(sprite->spriteName(), sprite->transform().localPosition().x);
    return shown;
  }
  int Enabled() const { return static_cast<int>(Shown().size()); }

  DigitalToSprites* number = nullptr;
};

TEST_F(DigitalToSpritesTest, TheFirstDigitIsTheModelAndSetsTheSpacing) {
  number->PrepareDigital(0);
  ASSERT_EQ(number->digitalSprites.size(), 1u);
  EXPECT_EQ(&number->digitalSprites[0]->object(), number->digital.get());
  EXPECT_EQ(number->digitalSprWidth, 40);
  EXPECT_EQ(Enabled(), 0);
}

TEST_F(DigitalToSpritesTest, NumbersAreCentredWithTheUnitsDigitRightmost) {
  using Shown = std::vector<std::pair<std::string, float>>;
  struct Case {
    int value;
    Shown shown;
  };
  const Case cases[] = {
      {0, {{"Digit_0", 0}}},
      {7, {{"Digit_7", 0}}},
      {42, {{"Digit_2", 20}, {"Digit_4", -20}}},
      {305, {{"Digit_5", 40}, {"Digit_0", 0}, {"Digit_3", -40}}},
      {1100, {{"Digit_0", 60}, {"Digit_0", 20}, {"Digit_1", -20}, {"Digit_1", -60}}},
      {2147483647,
       {{"Digit_7", 180}, {"Digit_4", 140}, {"Digit_6", 100}, {"Digit_3", 60}, {"Digit_8", 20}, {"Digit_4", -20},
        {"Digit_7", -60}, {"Digit_4", -100}, {"Digit_1", -140}, {"Digit_2", -180}}},
  };
  for (const Case& c : cases) {
    number->PrepareDigital(c.value);
    number->SetDigital(c.value);
    EXPECT_EQ(this->Shown(), c.shown) << c.value;
  }
}

TEST_F(DigitalToSpritesTest, PreparingMakesRoomForTheLargestNumberAndHidesEveryDigit) {
  number->PrepareDigital(12345);
  EXPECT_EQ(number->digitalSprites.size(), 5u);
  EXPECT_EQ(Enabled(), 0);
  // The copies stand under the number's object, beside the first.
  EXPECT_EQ(number->object().childCount(), 5u);
  number->SetDigital(12345);
  EXPECT_EQ(Enabled(), 5);
  // A smaller number later keeps the room and leaves the digits beyond it as they were.
  number->PrepareDigital(9);
  EXPECT_EQ(number->digitalSprites.size(), 5u);
  EXPECT_EQ(Enabled(), 0);
  number->SetDigital(99);
  number->SetDigital(9);
  EXPECT_EQ(this->Shown(), (std::vector<std::pair<std::string, float>>{{"Digit_9", 0}, {"Digit_9", -20}}));
}

// A caller that forgot to prepare still gets the whole number, not a number cut short.
TEST_F(DigitalToSpritesTest, ANumberLargerThanPreparedGetsItsMissingDigits) {
  number->PrepareDigital(5);
  number->SetDigital(4096);
  EXPECT_EQ(number->digitalSprites.size(), 4u);
  EXPECT_EQ(this->Shown(), (std::vector<std::pair<std::string, float>>{
                               {"Digit_6", 60}, {"Digit_9", 20}, {"Digit_0", -20}, {"Digit_4", -60}}));
  // A negative number shows 0.
  number->PrepareDigital(0);
  number->SetDigital(-12);
  EXPECT_EQ(this->Shown(), (std::vector<std::pair<std::string, float>>{{"Digit_0", 0}}));
}

}  // namespace
}  // namespace testsupport
