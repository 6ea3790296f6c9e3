// Screens and popups: the settings popup's identity view and name change.
#include "ui/popups/SettingsPopup.h"

#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "profile/GameDataInfo.h"
#include "services/OxaCloud.h"
#include "services/TopRunData.h"
#include "ui/framework/UISliderInController.h"
#include "ui/rank/RankCell.h"

namespace {

// Shows the player's name, score and flag from GameDataInfo and runs the name change in a panel
// inside the popup. Opening that panel fills the input with the stored name; submitting closes it,
// passes the text through CleanName and writes a non-empty result to the record and the label.
// SubmitNameClickListener takes a service reply and, on success, stores the inputName left by the
// last submit.
void Bind(engine::SceneObject* part, SettingsPopup& popup, void (SettingsPopup::*click)()) {
  if (!part) return;
  if (auto* button = part->GetComponent<engine::ui::Button>()) button->onClick.Add(&popup, click);
}

void Banner(const std::string& message) {
  if (UISliderInController* banners = UISliderInController::Instance()) banners->QueueSlideInTopRunTip(message);
}

}  // namespace

void SettingsPopup::Init() {
  UIBaseScreen::Init();
  if (_bound) return;
  _bound = true;
  Bind(object().FindChild("Panel/ChangeName"), *this, &SettingsPopup::OnChangeNameClick);
  if (engine::SceneObject* panel = changeNamePanel.get()) {
    Bind(panel->FindChild("Close"), *this, &SettingsPopup::OnChangeNameCloseClick);
    Bind(panel->FindChild("Submit"), *this, &SettingsPopup::SubmitNameClick);
    Bind(panel->FindChild("Clear"), *this, &SettingsPopup::OnClearNameClick);
  }
}

void SettingsPopup::SetPanel(bool shown) {
  if (engine::SceneObject* panel = changeNamePanel.get()) panel->SetActive(shown);
}

void SettingsPopup::ShowName(std::string_view name) {
  if (engine::ui::Label* label = playerNameLbl.get()) label->setText(name);
}

void SettingsPopup::Show() {
  UIBaseScreen::Show();
  GameDataInfo& profile = GameDataInfo::Instance();
  const TopRunData& record = profile.TopRunData();
  ShowName(record.playerName);
  if (engine::ui::Label* score = weeklyHighestScoreLbl.get()) score->setText(engine::ToText(profile.highestScore()));
  if (engine::ui::Sprite* flag = countrySpr.get()) flag->setSpriteName(RankCell::FlagSprite(record.Country()));
  SetPanel(false);
}

void SettingsPopup::Hide() {
  StopAllRoutines();
  UIBaseScreen::Hide();
  // The inner panel is left active while the popup is hidden; Show switches it off again as its
  // last step.
  SetPanel(true);
}

void SettingsPopup::OnChangeNameClick() {
  SetPanel(true);
  if (engine::ui::TextInput* input = inputField.get()) input->setValue(GameDataInfo::Instance().TopRunData().playerName);
}

void SettingsPopup::OnChangeNameCloseClick() { SetPanel(false); }

void SettingsPopup::OnClearNameClick() {
  if (engine::ui::TextInput* input = inputField.get()) input->setValue("");
}

std::string SettingsPopup::CleanName(std::string_view typed) {
  std::string kept;
  kept.reserve(typed.size());
  for (std::size_t at = 0; at < typed.size();) {
    const engine::Utf8Char c = engine::DecodeUtf8At(typed, at);
    // Control characters and broken bytes would reach the stored record and the service.
    const bool control = c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0);
    // White space among the control characters is kept for now, so a tab between two words still
    // separates them: "A", tab, "B" ends as "A B", not "AB".
    if (c.valid && (!control || engine::IsWhiteSpace(c.code))) kept.append(typed.substr(at, c.bytes));
    // Rejected characters are stepped over too, so the loop ends only if the decoder reports at
    // least one byte for a broken sequence.
    at += static_cast<std::size_t>(c.bytes);
  }
  // Trimming comes first, so control white space at the ends is removed instead of turning into
  // blanks. The test below needs the unsigned cast: bytes of multi-byte UTF-8 characters are 0x80
  // or more and would be negative, thus below 0x20, where char is signed.
  std::string trimmed = engine::Trim(kept);
  // White space inside the name is one blank, so no tab or line break stays in it.
  for (std::size_t at = 0; at < trimmed.size(); ++at)
    if (static_cast<unsigned char>(trimmed[at]) < 0x20) trimmed[at] = ' ';
  return trimmed;
}

void SettingsPopup::SubmitNameClick() {
  SetPanel(false);
  const engine::ui::TextInput* input = inputField.get();
  inputName = CleanName(input ? input->value() : std::string());
  // Nothing usable was typed: the record and label stay as they were, and the now empty inputName
  // also keeps the listener from storing anything.
  if (inputName.empty()) return;
  GameDataInfo& profile = GameDataInfo::Instance();
  // The record keeps 12 UTF-16 units without splitting a character; the service hears the new
  // name with the next user-info record the top-run manager sends.
  profile.TopRunData().ClampPlayerName(inputName);
  profile.TopRunDataHasChanged();
  ShowName(inputName);
}

void SettingsPopup::SubmitNameClickListener(const std::optional<std::string>& reply) {
  if (!reply || reply->empty()) {
    Banner("Net Error.");
    return;
  }
  // A reply without this text is dropped silently, before any parsing, so it raises no banner.
  if (reply->find("\"status\"") == std::string::npos) return;
  const std::optional<engine::Json> json = OxaCloud::ParseObject(*reply);
  if (!json || json->empty()) {
    Banner("Return Data Error.");
    return;
  }
  const auto status = json->find("status");
  // The text search above also matches a nested key or a value, so the top-level key may still be
  // absent.
  if (status == json->end()) return;
  // Only status 1 stores the name, but the banner below is queued for other statuses too.
  if (OxaCloud::ReadInt(*status) == 1 && !inputName.empty()) {
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.TopRunData().ClampPlayerName(inputName);
    ShowName(inputName);
    profile.TopRunDataHasChanged();
  }
  const auto message = json->find("msg");
  // The type check comes before the read, so a missing or non-string "msg" gives an empty message.
  Banner(message != json->end() && message->is_string() ? message->get<std::string>() : std::string());
}
