// The scene contract: the names of the screen and popup templates.
#include "content/ScreenTemplates.h"

#include "content/ChestContent.h"
#include "content/UiTemplates.h"

namespace {

constexpr const char* kScreens[] = {"FrontUI",         "IngameUI",        "PauseUI",     "EndlessGameoverUI",
                                    "MatchIngameUI",   "MatchGameoverUI", "HelmScreen",  "ChestScreen",
                                    "CharacterScreen", "AchievementUI",   "SearchingUI", "RankScreen"};
// A popup is found by its name joined to the folder as written, so a name changed here must change
// in its template and its callers too.
constexpr const char* kPopups[] = {
    "SaveMePopup",           "CelebrationPopup",  "GetFreeRewardPopup", "HelmetPopup",        "NotEnoughPopup",
    "NotEnoughUpgrdesPopup", "UnLockRacePopup",   "SpecialPackPopup",   "ChestPopup",         "Task_Popup",
    "WatchVideoPopup",       "DailyRewardsPopup", "RatingPopup",        "PrivacyPolicyPopup", "SettingsPopup",
    "NoNetworkPopup",        "ShopPopup",         "RemoveAdsPopup",     "DoubleCoinsPopup",   "ValuePackPopup",
    "RankLoadingPopup"};

}  // namespace

// The span looks straight into the static array, so it stays valid for the whole process and
// nothing is copied.
std::span<const char* const> GameScreenNames() { return kScreens; }
std::span<const char* const> GamePopupNames() { return kPopups; }

// Plain joining with no check against the list: "FrontUI" gives "Prefabs/screens/FrontUI". The
// name must not be null.
std::string ScreenTemplatePath(const char* screenName) { return std::string(kScreenTemplateFolder) + screenName; }
std::string PopupTemplatePath(const char* popupName) { return std::string(kPopupTemplateFolder) + popupName; }

void RegisterScreenTemplates(engine::ResourceStore& resources) {
  RegisterUiTemplates(resources);
  // The chest popup's 3D chests and prize icons.
  RegisterChestModels(resources);
}
