// UI toolkit: the text input: typing into the selected field, validations, the length limit in
// UTF-16 code units, the label it shows, backspace, focus and the return key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Text goes in through the UI system's Type and Submit, which act on the selected object. What the
// fields report is gathered in one list, so tests can check order and number of notices across
// several fields.
class UiTextInputTest : public uitest::UiSceneTest {
 protected:
  // A touchable field at x with its label below it; changes are written down as "<name>=<value>"
  // and submits as "<name> submit" (with current() checked).
  TextInput& MakeField(const std::string& name, float x = 0) {
    Widget& box = MakeWidget<Sprite>(name, x, 0, 300, 60);
    Label& label = MakeWidget<Label>("label", 0, 0, 280, 40, 1, &box.object(), false);
    TextInput& input = box.object().AddComponent<TextInput>();
    input.label = &label;
    // The name is copied into the listener because the parameter is gone when a notice comes; the
    // input is held by reference and has to outlive its own listeners.
    input.onChange.Add([this, &input, name] {
      EXPECT_EQ(TextInput::current(), &input);
      events.push_back(name + "=" + input.value());
    });
    input.onSubmit.Add([this, &input, name] {
      EXPECT_EQ(TextInput::current(), &input);
      events.push_back(name + " submit");
    });
    return input;
  }
  static Label& LabelOf(const TextInput& t) { return *t.label.get(); }
  // Selects by a real tap and not by a direct call. It aims at the field's local x and at height
  // 0, so it suits only fields made by MakeField directly under the root and not covered by
  // another.
  void Focus(const TextInput& t) { Tap(At(t.transform().localPosition().x, 0)); }

  std::vector<std::string> events;
};

TEST_F(UiTextInputTest, TypedTextGoesToTheSelectedFieldOnly) {
  TextInput& name = MakeField("name", -200);
  TextInput& city = MakeField("city", 200);
  ui().Type("lost");  // nothing selected
  Focus(name);
  EXPECT_TRUE(name.isSelected());
  ui().Type("ab");
  ui().Type("c");
  // Selecting the second field takes the selection from the first, with no call to RemoveFocus.
  Focus(city);
  EXPECT_FALSE(name.isSelected());
  ui().Type("x");
  city.RemoveFocus();
  EXPECT_FALSE(city.isSelected());
  ui().Type("y");
  EXPECT_EQ(name.value(), "abc");
  EXPECT_EQ(city.value(), "x");
  EXPECT_EQ(LabelOf(name).text(), "abc");
  // One notice per change, each with the full value so far. Text typed with no field selected
  // leaves no entry.
  EXPECT_EQ(events, (std::vector<std::string>{"name=ab", "name=abc", "city=x"}));
}

TEST_F(UiTextInputTest, ValidationKeepsWhatItAllowsAcrossTypedPieces) {
  const struct {
    const char* name;
    TextInput::Validation validation;
    // Each piece is a separate call to Type, so a rule has to look at the text already in the
    // field: "1.2" followed by ".3" gives "1.23", as the point has been used.
    std::vector<const char*> typed;
    const char* expected;
  } cases[] = {
      {"integer: digits and a leading minus", TextInput::Validation::Integer, {"12-3a4"}, "1234"},
      {"integer: the minus only first", TextInput::Validation::Integer, {"-", "5", "-"}, "-5"},
      {"float: one point", TextInput::Validation::Float, {"1.2", ".3"}, "1.23"},
      {"float: sign and point", TextInput::Validation::Float, {"-0.5x"}, "-0.5"},
      {"alphanumeric: ASCII letters and digits", TextInput::Validation::Alphanumeric, {"ab_C 9!\xC3\xA9"}, "abC9"},
      {"username: lower case, digits and underscores", TextInput::Validation::Username, {"John_Doe 99!"},
       "john_doe99"},
      {"name: capitalised words one space apart", TextInput::Validation::Name, {"  mARY   ann", " o'neil"},
       "Mary Ann Oneil"},
      {"name: letters beyond ASCII", TextInput::Validation::Name, {"\xC3\xA9lodie \xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"},
       "\xC3\x89lodie \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {"none: anything but control characters", TextInput::Validation::None, {"a\tb!", " [b]"}, "ab! [b]"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextInput& field = MakeField("f" + std::to_string(n++));
    field.validation = c.validation;
    // Selected directly and not by a tap, since all these fields are made at the same place.
    ui().setSelectedObject(&field.object());
    for (const char* piece : c.typed) ui().Type(piece);
    EXPECT_EQ(field.value(), c.expected);
    // Switched off so that finished fields don't pile up over the one being tested.
    field.object().SetActive(false);
  }
}

TEST_F(UiTextInputTest, LimitCountsUtf16CodeUnitsAndNeverSplitsACharacter) {
  const struct {
    const char* name;
    // In UTF-16 code units; 0 means no limit.
    int limit;
    std::vector<const char*> typed;
    const char* expected;
  } cases[] = {
      {"ASCII", 3, {"abcdef"}, "abc"},
      {"a pair that fits exactly", 5, {"abc\xF0\x9F\x98\x80" "d"}, "abc\xF0\x9F\x98\x80"},
      {"a pair one unit short is left out whole", 5, {"abcd", "\xF0\x9F\x98\x80"}, "abcd"},
      {"two-byte characters are one unit each", 2, {"\xC3\xA9\xC3\xA9\xC3\xA9"}, "\xC3\xA9\xC3\xA9"},
      {"no limit", 0, {"abcdefghijklmnopqrstuvwxyz"}, "abcdefghijklmnopqrstuvwxyz"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextInput& field = MakeField("f" + std::to_string(n++));
    field.characterLimit = c.limit;
    ui().setSelectedObject(&field.object());
    for (const char* piece : c.typed) ui().Type(piece);
    // The emoji takes four bytes in UTF-8 but two UTF-16 units. After "abc" it ends exactly at the
    // limit of 5; after "abcd" it would reach 6, so it is dropped whole and not cut in half.
    EXPECT_EQ(field.value(), c.expected);
    field.object().SetActive(false);
  }
  // Typing at the limit changes nothing, so nothing is told.
  TextInput& full = MakeField("full");
  full.characterLimit = 2;
  ui().setSelectedObject(&full.object());
  // The cases above wrote their changes into the same list.
  events.clear();
  ui().Type("ab");
  ui().Type("c");
  EXPECT_EQ(events, (std::vector<std::string>{"full=ab"}));
}

TEST_F(UiTextInputTest, SetValueIsValidatedAndCutToo) {
  TextInput& field = MakeField("code");
  field.validation = TextInput::Validation::Integer;
  field.characterLimit = 4;
  // The letter is dropped before the limit is applied: "12345" is cut to "1234". Cutting first
  // would leave "12a3" and so "123".
  field.setValue("12a345");
  EXPECT_EQ(field.value(), "1234");
  EXPECT_EQ(LabelOf(field).text(), "1234");
}

TEST_F(UiTextInputTest, LabelShowsTheValueOrTheDefaultTextAsPlainText) {
  // Built as a template is: set up before it hears of itself.
  rt().world.BeginBatch();
  TextInput& field = MakeField("name");
  // Set inside the batch, so the default text is already there when the field first fills its
  // label.
  field.defaultText = "Your name";
  rt().world.EndBatch();
  Label& label = LabelOf(field);
  EXPECT_EQ(label.text(), "Your name");
  // With markup off, what a user types can't restyle the label.
  EXPECT_FALSE(label.supportEncoding());
  field.setValue("[b]Bo[/b]");
  EXPECT_EQ(label.text(), "[b]Bo[/b]");
  // The brackets take room as the letters they are.
  Label& reference = MakeWidget<Label>("reference", 0, 300, 280, 40, 0, nullptr, false);
  reference.setText("Bo");
  // If the tags were read as markup, only "Bo" would be drawn and the two widths would not differ
  // in this way.
  EXPECT_GT(label.printedSize().x, reference.printedSize().x);
  // An empty value brings the default text back; value and label text differ in that state.
  field.setValue("");
  EXPECT_EQ(label.text(), "Your name");
}

TEST_F(UiTextInputTest, BackspaceTakesTheLastWholeCharacter) {
  TextInput& field = MakeField("name");
  Focus(field);
  ui().Type("ab\xC3\xA9");
  // The last character is two bytes long, and one backspace has to remove both, or a broken byte
  // would stay behind.
  ui().Type("\b");
  EXPECT_EQ(field.value(), "ab");
  // Characters and backspaces are handled in order within one call: the emoji goes in, the first
  // backspace takes it out whole, the second takes the "b", and then "c" is added.
  ui().Type("\xF0\x9F\x98\x80\b\bc");
  EXPECT_EQ(field.value(), "ac");
  // Three backspaces for two characters: the last one finds an empty field and does nothing.
  ui().Type("\b\b\b");
  EXPECT_EQ(field.value(), "");
}

TEST_F(UiTextInputTest, SubmitAndTheReturnKeyReachTheSelectedField) {
  TextInput& field = MakeField("name");
  ui().Submit();  // nothing selected
  Focus(field);
  ui().Type("Al");
  ui().Submit();
  // The same submit by another route: the key press travels through the input system and is picked
  // up in the next frame.
  rt().input.PressKey(Key::Return);
  Step();
  rt().input.ReleaseKey(Key::Return);
  Step();
  // One entry for each route. The submit made before anything was selected and the release of the
  // key add none.
  EXPECT_EQ(events, (std::vector<std::string>{"name=Al", "name submit", "name submit"}));
  EXPECT_EQ(TextInput::current(), nullptr);
}

}  // namespace
