// Run core: the launch sequence in its fixed order. The tables come before the profile, which
// sizes its per-character data from the character table.
#include "core/GlobalInit.h"

#include "core/LoadScene.h"
#include "core/ProfileLink.h"
#include "core/RuntimeReset.h"
#include "core/util/Layers.h"
#include "engine/Audio.h"
#include "engine/DateTime.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "profile/Achievements.h"
#include "profile/CharacterThemes.h"
#include "profile/Characters.h"
#include "profile/Chest.h"
#include "profile/DailyLandingAwards.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/TasksData.h"
#include "profile/Upgrades.h"
#include "services/InAppManager.h"
#include "services/OxaCloud.h"
#include "services/QueltSdk.h"
#include "ui/framework/NotificationsObserver.h"

bool GlobalInit::hasExcuted = false;

namespace {
bool resetRegistered = false;
constexpr int kFrameRate = 60;

// The starting character counts as owned from the first launch on.
void MarkFirstLaunch(GameDataInfo& profile) {
  if (profile.isFirstOpenDay()) return;
  profile.firstInstallDate(engine::WallClock::UtcNow());
  profile.isFirstOpenDay(true);
  ProfileLink::PlayerDidThis(TaskTarget::HaveCharacters, 1, -1);
  profile.Save();
}
}  // namespace

void GlobalInit::LoadTables() {
  TasksData::LoadFiles();
  Achievements::LoadFile();
  Upgrades::LoadFile();
  Characters::LoadFile();
  Chest::LoadFile();
  CharacterThemes::LoadFile();
  DailyLandingAwards::LoadFile();
  Helmets::Load();
}

void GlobalInit::OnCreated() {
  if (hasExcuted) {
    engine::Destroy(object());
    return;
  }
  engine::Time::setTargetFrameRate(kFrameRate);
  object().KeepAcrossLoads();
  LoadTables();
  engine::AudioListener::setVolume(0);
  InAppManager::Init();
  Layers::Init();
  // The leaderboard client first: loading the profile asks it for the player's country.
  OxaCloud::Instance();
  MarkFirstLaunch(GameDataInfo::Instance());
  NotificationsObserver::instance().InitNotificationData();

  isCopying = false;
  if (delete_) engine::Preferences::DeleteKey(kCopyPreference);
  if (engine::Preferences::GetInt(kCopyPreference, 0) == 0) StartRoutine(MoveStreamingToPersistentDataPath());

  RuntimeReset::Once(resetRegistered, [] { hasExcuted = false; });
  hasExcuted = true;
  launched = true;
  // The game scene opened on its own has no loading screen to wait for.
  if (engine::Runtime::Current().world.ActiveScene().buildIndex() != 0) LoadScene::MarkFinished();
  QueltSdk::Instance().Init();
}

void GlobalInit::OnQuit() {
  if (!launched) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  if (profile.dirty()) profile.Save();
}

engine::Routine GlobalInit::MoveStreamingToPersistentDataPath(int id) { co_yield nullptr; }

std::string GlobalInit::GetStreamingAssetsPathForWWW() {
  return "jar:file:///" + engine::Resources::Store().root().string() + "!/assets/";
}
