// Run core: the shared helpers' text, date and GUI parts.
#include "core/util/Utils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Gui.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"

// Builds readable texts from transforms, component lists, integers and type names, reads dates
// with a fallback, and draws a debug bar. An object's path comes from recursing up to the root and
// appending names on the way back, and the list form reuses it for each component. Nothing is kept
// between calls; the bar changes the shared GUI colour and puts it back.
std::string Utils::GetLongName(const engine::Transform* transform) {
  if (!transform) return {};
  return GetLongName(transform->parent()) + "/" + transform->object().name();
}

std::string Utils::GetLongNameList(std::span<engine::Component* const> components) {
  std::string out;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (i > 0) out += ", ";
    // A null entry adds no name but keeps its separator, as in "/A, , /B".
    if (components[i]) out += GetLongName(&components[i]->transform());
  }
  return out;
}

engine::DateTime Utils::StringToDateTime(std::string_view value, const engine::DateTime& defaultValue) {
  if (value.empty()) return defaultValue;
  // The invariant form goes first, so a text that fits both forms reads the same on every device.
  if (auto date = engine::DateTime::ParseInvariant(value)) return *date;
  if (auto date = engine::DateTime::Parse(value)) return *date;
  return defaultValue;
}

namespace {

// Letters of the scripts our case mapping knows, and every character beyond Latin-1 (which
// have no case here and pass through).
bool IsLetter(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1 letters.
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
  return c > 0xFF && !engine::IsWhiteSpace(c);
}

}  // namespace

std::string Utils::toTitleCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    engine::Utf8Char c = engine::DecodeUtf8At(text, i);
    if (!c.valid || !IsLetter(c.code)) {
      out.append(text.substr(i, static_cast<std::size_t>(c.bytes)));
      i += static_cast<std::size_t>(c.bytes);
      continue;
    }
    // A word: letters, with apostrophes inside it ("don't").
    std::size_t end = i;
    while (end < text.size()) {
      engine::Utf8Char w = engine::DecodeUtf8At(text, end);
      // An apostrophe stays in the word only if a letter follows; it is one byte in UTF-8, so that
      // letter starts at end + 1.
      const bool inner = w.valid && w.code == '\'' && end + 1 < text.size() &&
                         IsLetter(engine::DecodeUtf8At(text, end + 1).code);
      if (!(w.valid && IsLetter(w.code)) && !inner) break;
      end += static_cast<std::size_t>(w.bytes);
    }
    const std::string_view word = text.substr(i, end - i);
    // A word equal to its own upper-case form is copied, so "USB" stays while "hELLO" becomes
    // "Hello".
    if (engine::ToUpper(word) == word) {
      out.append(word);
    } else {
      // The cut falls after the whole first character, which may take several bytes; cutting after
      // one byte would split it.
      out += engine::ToUpper(word.substr(0, static_cast<std::size_t>(c.bytes)));
      out += engine::ToLower(word.substr(static_cast<std::size_t>(c.bytes)));
    }
    i = end;
  }
  return out;
}

std::string Utils::GetIntBinaryString(std::int32_t n) {
  const auto bits = static_cast<std::uint32_t>(n);
  std::string out(32, '0');
  // Character i shows bit 31 - i, so 5 ends in "101" and -1 gives 32 ones.
  for (int i = 0; i < 32; ++i)
    if ((bits >> (31 - i)) & 1u) out[static_cast<std::size_t>(i)] = '1';
  return out;
}

void Utils::Bar(std::string_view text, float ratio, std::int32_t offset, const engine::Color& colour) {
  engine::GuiSystem& gui = engine::Gui::System();
  const engine::Color previous = gui.color();
  gui.setColor(colour);
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // On an 800 by 600 screen, ratio 0.5 and offset 1 give x 10, y 550 and width 390.
  const engine::Rect rect{10.0f, height - 30.0f - static_cast<float>(offset) * 20.0f, (width - 20.0f) * ratio, 20.0f};
  gui.Button(rect, text);
  // The bar's colour is its own: later controls keep the colour they had.
  gui.setColor(previous);
}

std::string Utils::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is released with std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? std::string(name.get()) : std::string(type.name());
  // Types private to one file read by their plain name.
  constexpr std::string_view anonymous = "(anonymous namespace)::";
  // The marker can occur more than once, for instance in template arguments, hence the loop.
  for (auto at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous))
    text.erase(at, anonymous.size());
  return text;
}
