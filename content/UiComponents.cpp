// The scene contract: the settings reader of UI templates and the game components they name.
#include "content/UiComponents.h"

#include <cstdlib>

#include "core/CountDownIngame.h"
#include "engine/Log.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIBasicButton.h"
#include "ui/framework/UIButtonGame.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/MainScreen.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/SaveMeButton.h"
#include "ui/screens/SaveMePopup.h"
#include "world/powerups/HelmetButtonHelp.h"

// --- Report and settings -------------------------------------------------------------------

void UiReport::Problem(std::string_view where, std::string_view what) {
  ++problems_;
  if (!enabled_) return;
  engine::Log::Error(source_ + ": " + std::string(where) + ": " + std::string(what));
}

UiSettings::UiSettings(const engine::Json& object, UiReport& report, std::string where)
    : object_(object), report_(report), where_(std::move(where)) {}

bool UiSettings::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

const engine::Json* UiSettings::Take(std::string_view key) {
  if (!object_.is_object()) return nullptr;
  const auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  read_.emplace_back(key);
  return &*it;
}

void UiSettings::BadValue(std::string_view key, const engine::Json& value, std::string_view expected) {
  Problem("'" + std::string(key) + "' should be " + std::string(expected) + ", not " + engine::DumpJson(value));
}

bool UiSettings::Read(std::string_view key, bool& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  if (!value->is_boolean()) {
    BadValue(key, *value, "true or false");
    return false;
  }
  out = value->get<bool>();
  return true;
}

bool UiSettings::Read(std::string_view key, int& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  if (!value->is_number_integer()) {
    BadValue(key, *value, "a whole number");
    return false;
  }
  const std::int64_t n = value->get<std::int64_t>();
  if (n < -1000000000 || n > 1000000000) {
    BadValue(key, *value, "a whole number within a billion of 0");
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

bool UiSettings::Read(std::string_view key, float& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  if (!value->is_number()) {
    BadValue(key, *value, "a number");
    return false;
  }
  out = value->get<float>();
  return true;
}

bool UiSettings::Read(std::string_view key, std::string& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  if (!value->is_string()) {
    BadValue(key, *value, "a text");
    return false;
  }
  out = value->get<std::string>();
  return true;
}

namespace {
// The numbers of an array of `least` to `most` numbers, or false.
bool Numbers(const engine::Json& value, std::size_t least, std::size_t most, float* out) {
  if (!value.is_array() || value.size() < least || value.size() > most) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColour(const std::string& text, engine::Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}
}  // namespace

bool UiSettings::Read(std::string_view key, engine::Vector2& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  float n[2];
  if (!Numbers(*value, 2, 2, n)) {
    BadValue(key, *value, "[x, y]");
    return false;
  }
  out = {n[0], n[1]};
  return true;
}

bool UiSettings::Read(std::string_view key, engine::Vector3& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  float n[3] = {0, 0, out.z};
  if (!Numbers(*value, 2, 3, n)) {
    BadValue(key, *value, "[x, y] or [x, y, z]");
    return false;
  }
  out = {n[0], n[1], n[2]};
  return true;
}

bool UiSettings::Read(std::string_view key, engine::Vector4& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  float n[4];
  if (!Numbers(*value, 4, 4, n)) {
    BadValue(key, *value, "[x, y, z, w]");
    return false;
  }
  out = {n[0], n[1], n[2], n[3]};
  return true;
}

bool UiSettings::ReadColour(std::string_view key, engine::Color& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  float n[4] = {0, 0, 0, 1};
  bool inRange = Numbers(*value, 3, 4, n);
  for (float part : n) inRange = inRange && part >= 0 && part <= 1;
  if (inRange) {
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
  if (value->is_string() && ParseHexColour(value->get_ref<const std::string&>(), out)) return true;
  BadValue(key, *value, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] from 0 to 1");
  return false;
}

void UiSettings::ReportUnread() {
  if (!object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool read = false;
    for (const std::string& key : read_) read = read || key == it.key();
    if (!read) Problem("unknown key '" + it.key() + "'");
  }
}

// --- Registry ------------------------------------------------------------------------------

void UiComponentRegistry::Register(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

const UiComponentRegistry::Factory* UiComponentRegistry::Find(std::string_view name) const {
  const auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> UiComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

namespace {

const engine::EnumTable<UIBasicButton::Trigger> kTriggers{
    {UIBasicButton::Trigger::OnClick, "OnClick"},       {UIBasicButton::Trigger::OnMouseOver, "OnMouseOver"},
    {UIBasicButton::Trigger::OnMouseOut, "OnMouseOut"}, {UIBasicButton::Trigger::OnPress, "OnPress"},
    {UIBasicButton::Trigger::OnRelease, "OnRelease"},
};
const engine::EnumTable<UIButtonGame::GameMessage> kGameMessages{
    {UIButtonGame::GameMessage::_notSet, "_notSet"},
    {UIButtonGame::GameMessage::StartNewRun, "StartNewRun"},
    {UIButtonGame::GameMessage::RestartFromPause, "RestartFromPause"},
};

UiComponentRegistry MakeGameComponents() {
  UiComponentRegistry r;
  r.Register<UIBaseScreen>("UIBaseScreen");
  r.Register<MainScreen>("MainScreen", [](MainScreen& screen, UiSettings& s) {
    s.Read("athleticsEnable", screen.athleticsEnable);
    s.Read("athleticsDisable", screen.athleticsDisable);
  });
  r.Register<IngameScreen>("IngameScreen");
  r.Register<MatchIngameScreen>("MatchIngameScreen");
  r.Register<GameOverScreen>("GameOverScreen");
  r.Register<SaveMePopup>("SaveMePopup");
  r.Register<SaveMeButton>("SaveMeButton");
  r.Register<SaveMeCancelButton>("SaveMeCancelButton");
  r.Register<CountDownIngame>("CountDownIngame");
  r.Register<HelmetButtonHelp>("HelmetButtonHelp");
  r.Register<UIButtonGame>("UIButtonGame", [](UIButtonGame& button, UiSettings& s) {
    s.Read("trigger", button.trigger, kTriggers);
    s.Read("messageType", button.messageType, kGameMessages);
  });
  return r;
}

}  // namespace

const UiComponentRegistry& GameUiComponents() {
  static const UiComponentRegistry registry = MakeGameComponents();
  return registry;
}
