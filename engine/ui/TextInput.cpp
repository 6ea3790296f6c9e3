// Platform layer, UI toolkit: the text input: typed text appended, validated and cut to its
// length, shown in its label (as plain text, never markup), and the return key's event.
#include "engine/ui/TextInput.h"

#include "engine/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
TextInput* gCurrent = nullptr;

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Letters of the Latin, Greek and Cyrillic scripts, which player names are written in.
bool IsLetter(char32_t c) {
  return IsAsciiLetter(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
         (c >= 0x400 && c <= 0x52F);
}

// Case of the letters whose case maps one to one with a fixed offset (ASCII, Latin-1, Greek,
// Cyrillic); others are kept as typed.
char32_t Upper(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
      (c >= 0x430 && c <= 0x44F))
    return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}
char32_t Lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
      (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

// Drops the last character (all of its bytes).
void PopCharacter(std::string& text) {
  if (text.empty()) return;
  std::size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  if (DecodeUtf8At(text, at).bytes != static_cast<int>(text.size() - at)) at = text.size() - 1;
  text.resize(at);
}
}  // namespace

TextInput::TextInput(const TextInput& o)
    : Component(o),
      label(o.label),
      characterLimit(o.characterLimit),
      defaultText(o.defaultText),
      validation(o.validation),
      value_(o.value_) {}

TextInput* TextInput::current() { return gCurrent; }

std::string TextInput::Validate(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  bool point = false;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, i);
    i += static_cast<std::size_t>(c.bytes);
    if (!c.valid || c.code < 0x20 || c.code == 0x7F) continue;
    char32_t code = c.code;
    switch (validation) {
      case Validation::None: break;
      case Validation::Integer:
        if (!IsDigit(code) && !(code == '-' && out.empty())) continue;
        break;
      case Validation::Float:
        if (code == '.' && !point) {
          point = true;
          break;
        }
        if (!IsDigit(code) && !(code == '-' && out.empty())) continue;
        break;
      case Validation::Alphanumeric:
        if (!IsAsciiLetter(code) && !IsDigit(code)) continue;
        break;
      case Validation::Username:
        if (!IsAsciiLetter(code) && !IsDigit(code) && code != '_') continue;
        code = Lower(code);
        break;
      case Validation::Name: {
        // Words of letters, one space apart, each capitalised and lower case after its first letter.
        const bool wordStart = out.empty() || out.back() == ' ';
        if (code == ' ') {
          if (wordStart) continue;
          break;
        }
        if (!IsLetter(code)) continue;
        code = wordStart ? Upper(code) : Lower(code);
        break;
      }
    }
    AppendUtf8(out, code);
  }
  if (characterLimit > 0 && Utf16Length(out) > static_cast<std::size_t>(characterLimit))
    out = Utf16Cut(out, static_cast<std::size_t>(characterLimit));
  return out;
}

void TextInput::setValue(std::string_view text) {
  std::string next = Validate(text);
  if (next == value_) return;
  value_ = std::move(next);
  UpdateLabel();
  TextInput* previous = gCurrent;
  gCurrent = this;
  onChange.Raise();
  gCurrent = previous;
}

bool TextInput::isSelected() const {
  Runtime* rt = Runtime::TryCurrent();
  const UiSystem* ui = rt ? rt->Find<UiSystem>() : nullptr;
  return ui && ui->selectedObject() == &object();
}

void TextInput::RemoveFocus() {
  if (isSelected()) Ui::System().setSelectedObject(nullptr);
}

// The field shows the same whether it is selected or not; selection is the UI system's.
void TextInput::OnSelect(bool) {}

void TextInput::OnInput(std::string_view text) {
  std::string next = value_;
  for (char ch : text) {
    if (ch == '\b')
      PopCharacter(next);
    else
      next += ch;
  }
  setValue(next);
}

void TextInput::OnSubmit() {
  TextInput* previous = gCurrent;
  gCurrent = this;
  onSubmit.Raise();
  gCurrent = previous;
}

void TextInput::UpdateLabel() {
  Label* l = label.get();
  if (!l) return;
  // Typed text is shown as typed: a "[b]" in a name is no style code.
  l->setSupportEncoding(false);
  l->setText(value_.empty() ? defaultText : value_);
}

}  // namespace engine::ui
