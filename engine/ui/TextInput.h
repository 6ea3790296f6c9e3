// Platform layer, UI toolkit: the text input: a touchable field that takes typed text while
// selected, into its label, within a length in UTF-16 code units and a validation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Label;

class TextInput : public Component, public EventHandler {
 public:
  enum class Validation : std::uint8_t { None, Integer, Float, Alphanumeric, Username, Name };

  TextInput() = default;
  TextInput(const TextInput& o);
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

  Handle<Label> label;
  // At most this many UTF-16 code units (0: no limit); a cut never splits a character.
  int characterLimit = 0;
  // Shown in the label while the value is empty.
  std::string defaultText;
  Validation validation = Validation::None;

  const std::string& value() const { return value_; }
  // Takes the text as validated and cut to the limit; a change raises onChange.
  void setValue(std::string_view text);
  bool isSelected() const;
  void RemoveFocus();

  Event<> onChange;
  Event<> onSubmit;
  static TextInput* current();

  void OnSelect(bool selected) override;
  void OnInput(std::string_view text) override;
  void OnSubmit() override;

 protected:
  void OnEnabled() override { UpdateLabel(); }

 private:
  void UpdateLabel();
  std::string Validate(std::string_view text) const;
  std::string value_;
};

}  // namespace engine::ui
