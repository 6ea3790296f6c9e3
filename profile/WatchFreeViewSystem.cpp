// Profile, tables and progression: the rewarded-video cool-downs and their stored next free times.
#include "profile/WatchFreeViewSystem.h"

#include <algorithm>
#include <memory>

#include "core/RuntimeReset.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Text.h"

namespace {

// Keeps three waits, each as a next free UTC instant in memory with a text copy in the
// preferences. The single instance reads the stored texts when it is built; SetFreeTime then
// updates both copies, while the cool-down queries use only the array, through Remaining.
// NextFreeTimeStrs reads the preferences instead. Remaining indexes the array unchecked, so the
// public methods that take a slot ask IsSlot first.
std::unique_ptr<WatchFreeViewSystem> coolDowns;
bool coolDownsReset = false;

const engine::TimeSpan kCoolDown = engine::TimeSpan::FromSeconds(WatchFreeViewSystem::CoolDownSeconds);

}  // namespace

WatchFreeViewSystem& WatchFreeViewSystem::Instance() {
  if (!coolDowns) {
    coolDowns.reset(new WatchFreeViewSystem());
    // Dropping the object makes the next Instance call build a new one, which reads the stored
    // times again.
    RuntimeReset::Once(coolDownsReset, [] { coolDowns.reset(); });
  }
  return *coolDowns;
}

WatchFreeViewSystem::WatchFreeViewSystem() { Load(); }

bool WatchFreeViewSystem::IsSlot(int slot) {
  if (slot >= 0 && slot < SlotCount) return true;
  engine::Log::Error("WatchFreeViewSystem: there is no cool-down " + engine::ToText(slot));
  return false;
}

void WatchFreeViewSystem::Load() {
  for (int slot = 0; slot < SlotCount; ++slot) {
    const std::string& key = prefsKeys[static_cast<std::size_t>(slot)];
    if (!engine::Preferences::HasKey(key)) continue;
    const std::string text = engine::Preferences::GetString(key);
    const std::optional<engine::DateTime> stored = engine::DateTime::ParseInvariant(text);
    if (!stored) {
      engine::Log::Warning("WatchFreeViewSystem: the stored time \"" + text + "\" under " + key +
                           " does not read; that cool-down is over");
      continue;
    }
    // Marked as UTC to match the UtcNow values that Remaining compares it with.
    NextFreeDTimes[static_cast<std::size_t>(slot)] = stored->SpecifyKind(engine::DateTimeKind::Utc);
  }
}

std::array<std::string, WatchFreeViewSystem::SlotCount> WatchFreeViewSystem::NextFreeTimeStrs() const {
  // Taken once, so slots without a stored text show the same time.
  const std::string now = engine::WallClock::UtcNow().ToInvariantText();
  std::array<std::string, SlotCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = engine::Preferences::GetString(prefsKeys[i], now);
  return texts;
}

void WatchFreeViewSystem::SetFreeTime(int slot) {
  if (!IsSlot(slot)) return;
  const auto index = static_cast<std::size_t>(slot);
  const engine::DateTime next = engine::WallClock::UtcNow() + kCoolDown;
  NextFreeDTimes[index] = next;
  engine::Preferences::SetString(prefsKeys[index], next.ToInvariantText());
  engine::Preferences::Save();
}

engine::TimeSpan WatchFreeViewSystem::Remaining(int slot) {
  engine::DateTime& next = NextFreeDTimes[static_cast<std::size_t>(slot)];
  const engine::DateTime now = engine::WallClock::UtcNow();
  // If the clock goes back an hour right after a start, 3780 seconds would be left; this makes it
  // 180. Writing through the reference lets the wait count down from there, where a capped return
  // value alone would stay at 180 on each call.
  if (next - now > kCoolDown) next = now + kCoolDown;
  return next - now;
}

bool WatchFreeViewSystem::IsCoolingDownOver(int slot) {
  if (!IsSlot(slot)) return true;
  // Strictly below zero: at exactly zero the slot still counts as cooling down, although the text
  // already reads "00:00".
  return Remaining(slot) < engine::TimeSpan::Zero();
}

std::string WatchFreeViewSystem::GetCoolingDownTime(int slot) {
  // Remaining turns negative once the wait is over, so it is raised to zero before formatting. A
  // full wait reads "03:00".
  const engine::TimeSpan left = IsSlot(slot) ? std::max(Remaining(slot), engine::TimeSpan::Zero()) : engine::TimeSpan();
  return engine::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}
