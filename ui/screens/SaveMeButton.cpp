// Screens and popups: the save-me payment and the paid revive.
#include "ui/screens/SaveMeButton.h"

#include "core/Game.h"
#include "core/ProfileLink.h"
#include "core/Revive.h"
#include "core/SaveMeManager.h"
#include "engine/Log.h"
#include "profile/GameDataInfo.h"
#include "services/RewardAdId.h"
#include "ui/framework/RewardVideoRequest.h"
#include "ui/screens/IngameScreen.h"
#include "ui/screens/SaveMePopup.h"

namespace {
// Offers a revive for keys or for a rewarded video. The key path checks the balance, takes the
// price and goes straight on to the shared revive step. The video path only asks for the video;
// the revive step is static, so the video's payout can reach it without a button.
void TellButtonClicked() {
  if (Game* game = Game::Instance()) game->wasButtonClicked = true;
}
}  // namespace

void SaveMeButton::ShowPrice() {
  if (engine::ui::Label* price = saveMePrice.get()) price->SetNumber(SaveMeManager::GetNumberOfKeysToSaveMe());
}

void SaveMeButton::OnClick() {
  TellButtonClicked();
  GameDataInfo& profile = GameDataInfo::Instance();
  const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
  // With 3 keys and a price of 4 the click ends here: nothing is taken and the popup stays open.
  if (profile.amountOfKeys() < price) return;
  profile.amountOfKeys(profile.amountOfKeys() - price);
  // Uses the price read before the payment, since the revive step below raises it for the next
  // time.
  ProfileLink::PlayerDidThis(TaskTarget::SpendKeys, price, -1);
  ReviveGameSuc();
}

void SaveMeButton::WatchVideoOnClick() {
  TellButtonClicked();
  RewardVideoRequest::Ask(RewardAdId::SaveMe);
}

void SaveMeButton::ReviveGameSuc() {
  IngameScreen::SetPauseButtonVisibilityOnTop(true);
  if (Revive* reviver = Revive::Instance())
    reviver->StartRoutine(reviver->ReviveNow(false));
  else
    engine::Log::Warning("SaveMeManager: reviveInstance is null");
  SaveMeManager::IncrementNumberOfUsedKeys();
  // By name: whatever else shows or waits in the queue stays.
  SaveMePopup::Close();
  SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME = false;
  SaveMeManager::IS_PURCHASE_RUNNING_INGAME = false;
}
