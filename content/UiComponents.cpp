// The scene contract: the settings reader of UI templates and the game components they name.
#include "content/UiComponents.h"
#include "content/UiBannerComponents.h"
#include "content/UiCelebrationComponents.h"
#include "content/UiBoardComponents.h"
#include "content/UiCharacterComponents.h"
#include "content/UiChestComponents.h"
#include "content/UiFrameworkComponents.h"
#include "content/UiGameOverComponents.h"
#include "content/UiIngameComponents.h"
#include "content/UiMainMenuComponents.h"
#include "content/UiPowerupComponents.h"
#include "content/UiRaceComponents.h"
#include "content/UiRewardComponents.h"
#include "content/UiRankComponents.h"
#include "content/UiRunPopupComponents.h"
#include "content/UiSettingsComponents.h"
#include "content/UiShopComponents.h"
#include "content/UiTaskComponents.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include "core/CountDownIngame.h"
#include "engine/Log.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Events.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Widget.h"
#include "ui/framework/CenterAnchor.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/framework/ScrollPanelPixelPerfect.h"
#include "ui/framework/ScrollViewHeightResizer.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/framework/UIScrollClick.h"
#include "ui/framework/UIBaseScreen.h"
#include "ui/framework/UIBasicButton.h"
#include "ui/framework/Notification.h"
#include "ui/framework/UIButtonGame.h"
#include "ui/framework/UIButtonOverlayOff.h"

// --- Report and settings -------------------------------------------------------------------

void UiReport::Problem(std::string_view where, std::string_view what) {
  // Counted before the enabled check, so a silenced report still tells its owner how many problems
  // there were.
  ++problems_;
  if (!enabled_) return;
  // Goes from the widest place to the narrowest: source, then the spot within it, then the
  // complaint.
  engine::Log::Error(source_ + ": " + std::string(where) + ": " + std::string(what));
}

UiSettings::UiSettings(const engine::Json& object, UiReport& report, std::string where)
    : object_(object), report_(report), where_(std::move(where)) {}

// Only asks. The key is not marked as read, so a key that is tested here and never taken still
// turns up in ReportUnread.
bool UiSettings::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

// Every read goes through here, because this is where a key is marked as known. It is marked
// before its value is checked, so a value of the wrong type is reported once as bad and not a
// second time as unknown. Null means the key is absent or the settings are not an object.
const engine::Json* UiSettings::Take(std::string_view key) {
  if (!object_.is_object()) return nullptr;
  const auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  read_.emplace_back(key);
  return &*it;
}

// Shows the offending value next to the expected form: for "width" with 1.5 the text is 'width'
// should be a whole number, not 1.5.
void UiSettings::BadValue(std::string_view key, const engine::Json& value, std::string_view expected) {
  Problem("'" + std::string(key) + "' should be " + std::string(expected) + ", not " + engine::DumpJson(value));
}

// The pattern for all the Read overloads: false for a missing key, silently, and for a wrong
// value, with a report. In both cases out is left alone, so the component's default survives.
bool UiSettings::Read(std::string_view key, bool& out) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  // Nothing is converted: 1 and "true" are both refused.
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
  // A number written with a decimal point is refused even when its fraction is zero, so 2 passes
  // and 2.0 does not.
  if (!value->is_number_integer()) {
    BadValue(key, *value, "a whole number");
    return false;
  }
  const std::int64_t n = value->get<std::int64_t>();
  // Checked in 64 bits before narrowing: 3000000000 would not fit a 32-bit int and is reported
  // instead of being cut down. Exactly a billion still passes.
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
  // Whole numbers are welcome too, so 2 and 2.5 both work for a float field.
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
  // Empty text is a valid value here; readers that need a name, such as ReadObject, check for it
  // themselves.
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
  // The size is checked before anything is written, so out needs room for `most` floats and no
  // more.
  if (!value.is_array() || value.size() < least || value.size() > most) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A bad element stops the loop with the earlier ones already written. That is why callers pass
    // a local array and copy it out only on success.
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

// Returns 0 to 15, or -1 for any other character: 'b' and 'B' both give 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexColour(const std::string& text, engine::Color& out) {
  // One '#' plus three or four pairs of digits. Both lengths are odd, so text[i + 1] in the loop
  // below stays inside the text.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so the short form comes out opaque.
  float parts[4] = {0, 0, 0, 1};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "#ff8000" gives 255 / 255 = 1, 128 / 255, about 0.502, and 0, in that order.
    parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has been parsed, so a colour with a bad digit leaves out as it
  // was.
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
  // z starts from the field's current value, so [10, 20] moves x and y and keeps the depth, while
  // [10, 20, 5] sets all three.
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
  // With three numbers the fourth slot keeps this 1, which also passes the range check below.
  float n[4] = {0, 0, 0, 1};
  bool inRange = Numbers(*value, 3, 4, n);
  // Can only turn the result to false: if Numbers has already failed, no part can make it true
  // again.
  for (float part : n) inRange = inRange && part >= 0 && part <= 1;
  if (inRange) {
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
  // The type test has to come first, since get_ref needs the value to be a string. A list that is
  // out of range, such as [255, 128, 0], falls through to the report.
  if (value->is_string() && ParseHexColour(value->get_ref<const std::string&>(), out)) return true;
  BadValue(key, *value, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] from 0 to 1");
  return false;
}

// True means the path was handed to the resolver, not that an object was found. The object reaches
// the component through apply, so callers must not count on the field being set when this returns.
bool UiSettings::ReadObject(std::string_view key, ObjectApply apply) {
  std::string path;
  if (!Read(key, path)) return false;
  // Without a resolver, paths mean nothing in these settings, so even a well-formed one is
  // reported. An empty path is reported as such in either case.
  if (path.empty() || !resolver_) {
    Problem("'" + std::string(key) + (path.empty() ? "' names no object" : "': no paths are read here"));
    return false;
  }
  resolver_(std::move(path), std::string(key), std::move(apply));
  return true;
}

// The list form of ReadObject: apply also gets the index, so each object can be put in the place
// its path has in the list.
bool UiSettings::ReadObjects(std::string_view key,
                             std::function<void(std::size_t, engine::SceneObject&, UiSettings&)> apply) {
  const engine::Json* value = Take(key);
  if (!value) return false;
  // One empty or non-text entry rejects the whole list. An empty list passes, makes no calls and
  // returns true.
  const bool paths = value->is_array() && std::all_of(value->begin(), value->end(), [](const engine::Json& path) {
                       return path.is_string() && !path.get_ref<const std::string&>().empty();
                     });
  if (!paths || !resolver_) {
    if (!paths) BadValue(key, *value, "a list of paths");
    if (paths) Problem("'" + std::string(key) + "': no paths are read here");
    return false;
  }
  // Each path gets its own label, such as "dots[2]", and its own copy of apply, since the resolver
  // takes ownership of the function it is given.
  for (std::size_t i = 0; i < value->size(); ++i)
    resolver_((*value)[i].get<std::string>(), std::string(key) + "[" + std::to_string(i) + "]",
              [apply, i](engine::SceneObject& object, UiSettings& at) { apply(i, object, at); });
  return true;
}

// Catches misspelt keys, so it has to run after all reads: a key taken later would be reported as
// unknown.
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
  // A name that is already registered gets the new factory in place of the old one, without a
  // report, so names have to be distinct across all the Register functions.
  factories_[std::move(name)] = std::move(factory);
}

// Null for an unknown name, which leaves it to the caller to report it. The pointer leads into the
// registry, so it must not outlive it.
const UiComponentRegistry::Factory* UiComponentRegistry::Find(std::string_view name) const {
  const auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> UiComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

const engine::EnumTable<UIBasicButton::Trigger>& ButtonTriggerNames() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held.
  static const engine::EnumTable<UIBasicButton::Trigger> names{
      {UIBasicButton::Trigger::OnClick, "OnClick"},       {UIBasicButton::Trigger::OnMouseOver, "OnMouseOver"},
      {UIBasicButton::Trigger::OnMouseOut, "OnMouseOut"}, {UIBasicButton::Trigger::OnPress, "OnPress"},
      {UIBasicButton::Trigger::OnRelease, "OnRelease"},
  };
  return names;
}

const engine::EnumTable<UIButtonGame::GameMessage>& GameMessageNames() {
  static const engine::EnumTable<UIButtonGame::GameMessage> names{
      {UIButtonGame::GameMessage::_notSet, "_notSet"},
      {UIButtonGame::GameMessage::StartNewRun, "StartNewRun"},
      {UIButtonGame::GameMessage::RestartFromPause, "RestartFromPause"},
  };
  return names;
}

// Reads a nested object with its own settings. The optional `more` lets a caller take further keys
// from the same object, as ReadSound does for pitch and volume.
void ReadClip(UiSettings& s, std::string_view key, std::shared_ptr<engine::AudioClip>& clip,
              const std::function<void(UiSettings&)>& more) {
  const engine::Json* value = s.Take(key);
  if (!value) return;
  if (!value->is_object()) {
    s.BadValue(key, *value, "{\"clip\": name, \"seconds\": length}");
    return;
  }
  // The key is added to the place, so a problem inside the clip names both the component and the
  // setting.
  UiSettings part(*value, s.report(), s.where() + ": " + std::string(key));
  std::string name;
  float seconds = 1;
  part.Read("seconds", seconds);
  // Runs after "seconds" has been read, because the clip is created with that length, or with 1
  // when none is given. A missing or empty name keeps the clip already there.
  if (part.Read("clip", name) && !name.empty()) clip = engine::AudioClip::Create(name, seconds);
  if (more) more(part);
  // Comes after `more`, or the keys it reads would be reported as unknown.
  part.ReportUnread();
}

void ReadSound(UiSettings& s, std::string_view key, AudioClipInfo& sound) {
  ReadClip(s, key, sound.Clip, [&sound](UiSettings& part) {
    engine::Vector2 range;
    // The pair is the lowest and the highest value: "pitch": [0.9, 1.1] sets minPitch to 0.9 and
    // maxPitch to 1.1. If the key is missing or malformed, both keep their values.
    if (part.Read("pitch", range)) {
      sound.minPitch = range.x;
      sound.maxPitch = range.y;
    }
    if (part.Read("volume", range)) {
      sound.minVolume = range.x;
      sound.maxVolume = range.y;
    }
  });
}

namespace {

// The menu badges and the scheme-painted buttons: a badge holder's dots are paths with one mask
// each; a button's fill and overlay are paths.
void RegisterMenuLooks(UiComponentRegistry& r) {
  r.Register<Notification>("Notification", [](Notification& badge, UiSettings& s) {
    // The callback holds a handle instead of a reference, and checks it, because the badge may be
    // gone by the time the path is resolved.
    s.ReadObjects("dots", [self = engine::Handle<Notification>(&badge)](std::size_t i, engine::SceneObject& object,
                                                                        UiSettings& at) {
      Notification* made = self.get();
      if (!made) return;
      auto* dot = object.GetComponent<engine::ui::Sprite>();
      if (!dot) at.Problem("'dots': \"" + object.name() + "\" has no sprite");
      // A dot that is missing keeps its place, so the masks after it still meet their own dots.
      if (made->dots.size() <= i) made->dots.resize(i + 1);
      // Also stores a null sprite, which leaves an empty entry at this index. Since the list grows
      // to i + 1 on demand, the dots may arrive in any order.
      made->dots[i].reset(dot);
    });
    // There is no Read for a list of whole numbers, so the value is taken directly; Take still
    // marks the key as read.
    if (const engine::Json* ids = s.Take("ids")) {
      // All or nothing: [1, 2, 16] adds no masks at all, since keeping only the first two would
      // shift the pairing with the dots.
      const bool masks = ids->is_array() && std::all_of(ids->begin(), ids->end(), [](const engine::Json& id) {
                           return id.is_number_integer() && id.get<std::int64_t>() >= 0 && id.get<std::int64_t>() <= 15;
                         });
      if (masks)
        for (const engine::Json& id : *ids) badge.ids.push_back(id.get<int>());
      else
        s.BadValue("ids", *ids, "a list of masks from 0 to 15");
    }
  });
  r.Register<UIButtonOverlayOff>("UIButtonOverlayOff", [](UIButtonOverlayOff& button, UiSettings& s) {
    const engine::Handle<UIButtonOverlayOff> self(&button);
    // Keeps the object itself, while "overlay" below needs the sprite on its object and reports a
    // path that leads to one without it.
    s.ReadObject("fillWithPrimeColor", [self](engine::SceneObject& object, UiSettings&) {
      if (UIButtonOverlayOff* made = self.get()) made->fillWithPrimeColor.reset(&object);
    });
    s.ReadObject("overlay", [self](engine::SceneObject& object, UiSettings& at) {
      UIButtonOverlayOff* made = self.get();
      if (!made) return;
      made->overlay.reset(object.GetComponent<engine::ui::Sprite>());
      if (!made->overlay) at.Problem("'overlay': \"" + object.name() + "\" has no sprite");
    });
    s.Read("buttonType", button.buttonType, UIButtonOverlayOff::ButtonTypes());
    s.Read("DURATION", button.DURATION);
  });
}

// How a slot row marks its selection, as templates write it; read under "selectType" below.
const engine::EnumTable<SlotsHelp::SelectType> kSelectTypes{{SlotsHelp::SelectType::Single, "Single"},
                                                           {SlotsHelp::SelectType::Before, "Before"}};
const engine::EnumTable<ScrollDirection> kScrollDirections{
    {ScrollDirection::Up, "Up"},       {ScrollDirection::Down, "Down"},
    {ScrollDirection::Left, "Left"},   {ScrollDirection::Right, "Right"},
    {ScrollDirection::Stationary, "Stationary"},
};

// The scrolled lists' helpers and the slot rows; references are paths in the template.
void RegisterListHelpers(UiComponentRegistry& r) {
  r.Register<CenterOnChild>("CenterOnChild");
  r.Register<UIScrollClick>("UIScrollClick",
                            [](UIScrollClick& click, UiSettings& s) { Refer(s, "target", click, &UIScrollClick::target); });
  r.Register<ScrollViewHeightResizer>("ScrollViewHeightResizer", [](ScrollViewHeightResizer& fit, UiSettings& s) {
    Refer(s, "_scrollBar", fit, &ScrollViewHeightResizer::_scrollBar);
    Refer(s, "_scrollCollider", fit, &ScrollViewHeightResizer::_scrollCollider);
    Refer(s, "_scrollPanel", fit, &ScrollViewHeightResizer::_scrollPanel);
    Refer(s, "_grid", fit, &ScrollViewHeightResizer::_grid);
    s.Read("_staticObjectsHeight", fit._staticObjectsHeight);
    s.Read("_centerOffset", fit._centerOffset);
    s.Read("_addTopCollider", fit._addTopCollider);
    s.Read("_addBottomcollider", fit._addBottomcollider);
    s.Read("_zDepth", fit._zDepth);
  });
  r.Register<ScrollPanelPixelPerfect>("ScrollPanelPixelPerfect");
  r.Register<CenterAnchor>("CenterAnchor", [](CenterAnchor& anchor, UiSettings& s) { s.Read("useY", anchor.useY); });
  r.Register<SlotsHelp>("SlotsHelp", [](SlotsHelp& row, UiSettings& s) {
    // Works like the badge's dots: a handle guards against a row that is gone, and a slot without
    // a sprite is reported but keeps its index, so later slots do not move up.
    s.ReadObjects("slots", [self = engine::Handle<SlotsHelp>(&row)](std::size_t i, engine::SceneObject& object,
                                                                    UiSettings& at) {
      SlotsHelp* made = self.get();
      if (!made) return;
      auto* sprite = object.GetComponent<engine::ui::Sprite>();
      if (!sprite) at.Problem("'slots': \"" + object.name() + "\" has no sprite");
      if (made->slots.size() <= i) made->slots.resize(i + 1);
      made->slots[i].reset(sprite);
    });
    Refer(s, "select", row, &SlotsHelp::select);
    s.Read("selectType", row.selectType, kSelectTypes);
    s.Read("direction", row.direction, kScrollDirections);
    s.Read("delta", row.delta);
    s.Read("willInit", row.willInit);
    s.Read("prepareSlotsCount", row.prepareSlotsCount);
    s.Read("offset", row.offset);
  });
}

UiComponentRegistry MakeGameComponents() {
  // Filled locally and returned whole, so nobody sees a registry with only part of its names. The
  // order of the calls matters only if two of them use the same name, when the later one wins.
  UiComponentRegistry r;
  RegisterBannerAndHelperComponents(r);
  RegisterListHelpers(r);
  RegisterMenuLooks(r);
  RegisterScreenFrameworkComponents(r);
  RegisterGameOverComponents(r);
  RegisterIngameComponents(r);
  RegisterPowerupComponents(r);
  RegisterRaceComponents(r);
  RegisterRunPopupComponents(r);
  RegisterCelebrationComponents(r);
  RegisterBoardComponents(r);
  RegisterChestComponents(r);
  RegisterCharacterComponents(r);
  RegisterTaskComponents(r);
  RegisterMainMenuComponents(r);
  RegisterRewardComponents(r);
  RegisterSettingsComponents(r);
  RegisterShopComponents(r);
  RegisterRankComponents(r);
  r.Register<CountDownIngame>("CountDownIngame");
  r.Register<UIButtonGame>("UIButtonGame", [](UIButtonGame& button, UiSettings& s) {
    // Both enums use shared tables from functions, so other files can read the same trigger and
    // message names without a second list.
    s.Read("trigger", button.trigger, ButtonTriggerNames());
    s.Read("messageType", button.messageType, GameMessageNames());
  });
  return r;
}

}  // namespace

const UiComponentRegistry& GameUiComponents() {
  // Built on the first call, which C++ runs only once even when several threads arrive together.
  // Being const, it takes no further names afterwards: a new component has to be added in
  // MakeGameComponents or in a function it calls.
  static const UiComponentRegistry registry = MakeGameComponents();
  return registry;
}
