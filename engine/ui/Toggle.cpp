// Platform layer, UI toolkit: the toggle's value, its shown sprite, and the groups: every live
// toggle of the runtime in one list, so turning one on can turn the rest of its group off.
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
Toggle* gCurrent = nullptr;

// Live toggles of a runtime, from construction to destruction: a toggle on a hidden page still
// belongs to its group. Kept in a module, so each runtime has its own and takes it with it.
struct ToggleGroups : Module {
  std::vector<Toggle*> live;
};

std::vector<Toggle*>& LiveToggles() { return Runtime::Current().Get<ToggleGroups>().live; }
}  // namespace

Toggle::Toggle() { LiveToggles().push_back(this); }

Toggle::Toggle(const Toggle& o)
    : Component(o),
      group(o.group),
      activeSprite(o.activeSprite),
      startsActive(o.startsActive),
      optionCanBeNone(o.optionCanBeNone),
      value_(o.value_),
      valueSet_(o.valueSet_) {
  LiveToggles().push_back(this);
}

Toggle::~Toggle() {
  Runtime* rt = Runtime::TryCurrent();
  if (ToggleGroups* groups = rt ? rt->Find<ToggleGroups>() : nullptr) std::erase(groups->live, this);
}

Toggle* Toggle::current() { return gCurrent; }

Toggle* Toggle::GetActiveToggle(int group) {
  if (group == 0) return nullptr;
  for (Toggle* t : LiveToggles())
    if (t->group == group && t->value_) return t;
  return nullptr;
}

void Toggle::Set(bool v, bool notify) {
  valueSet_ = true;
  if (v && group != 0)
    // A choice made in a group holds for all of it: a mate that starts active does not undo it.
    for (Toggle* t : LiveToggles())
      if (t->group == group) t->valueSet_ = true;
  if (v == value_) return;
  if (v && group != 0) {
    // Others first, so the group has one toggle on when this one tells of its change. A handler
    // may add or remove toggles, so the walk starts over after each one turned off.
    for (bool again = true; again;) {
      again = false;
      for (Toggle* t : LiveToggles())
        if (t != this && t->group == group && t->value_) {
          t->Set(false, notify);
          again = true;
          break;
        }
    }
  }
  value_ = v;
  if (Widget* w = activeSprite.get()) w->setAlpha(value_ ? 1.0f : 0.0f);
  if (!notify) return;
  Toggle* previous = gCurrent;
  gCurrent = this;
  onChange.Raise();
  gCurrent = previous;
}

void Toggle::OnClick() {
  // In a group that must keep a choice, the one that is on stays on.
  if (value_ && group != 0 && !optionCanBeNone) return;
  Set(!value_, true);
}

void Toggle::OnEnabled() {
  if (Widget* w = activeSprite.get()) w->setAlpha(value_ ? 1.0f : 0.0f);
}

// A toggle switched off keeps its value and its place in its group.
void Toggle::OnDisabled() {}

void Toggle::OnStarted() {
  if (!valueSet_) Set(startsActive, false);
  if (Widget* w = activeSprite.get()) w->setAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine::ui
