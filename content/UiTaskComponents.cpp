// The scene contract: the task popup's and the achievement screen's components as UI templates
// name them, each with the settings it reads (the component's field names; parts are paths).
#include "content/UiTaskComponents.h"

#include "content/UiComponents.h"
#include "ui/menus/AchievementCell.h"
#include "ui/menus/AchievementScreen.h"
#include "ui/menus/TaskPopup.h"

// Registers the task popup, the achievement screen and the achievement row under the names that UI
// templates use, with a callback for each that carries its settings into the component. Most
// settings are paths to labels, sprites and other parts, which are linked after the template's
// whole tree has been built. The screen also takes plain values, among them the template for its
// rows, so the screen and its rows are described by separate templates and meet when the screen
// makes the rows.
void RegisterTaskComponents(UiComponentRegistry& r) {
  r.Register<TaskPopup>("TaskPopup", [](TaskPopup& popup, UiSettings& s) {
    // The popup has three task lines, and the digit in a key ties the parts of one line together:
    // CheckBox2, Label2 and Number2 belong to the second.
    Refer(s, "CheckBox1", popup, &TaskPopup::CheckBox1);
    Refer(s, "CheckBox2", popup, &TaskPopup::CheckBox2);
    Refer(s, "CheckBox3", popup, &TaskPopup::CheckBox3);
    Refer(s, "Label1", popup, &TaskPopup::Label1);
    Refer(s, "Label2", popup, &TaskPopup::Label2);
    Refer(s, "Label3", popup, &TaskPopup::Label3);
    Refer(s, "Number1", popup, &TaskPopup::Number1);
    Refer(s, "Number2", popup, &TaskPopup::Number2);
    Refer(s, "Number3", popup, &TaskPopup::Number3);
    Refer(s, "progressSlider", popup, &TaskPopup::progressSlider);
    Refer(s, "progressLabel", popup, &TaskPopup::progressLabel);
    Refer(s, "GoalLabel", popup, &TaskPopup::GoalLabel);
    Refer(s, "goalLabelLine2", popup, &TaskPopup::goalLabelLine2);
    Refer(s, "goalSprite", popup, &TaskPopup::goalSprite);
    Refer(s, "SetLabel", popup, &TaskPopup::SetLabel);
    Refer(s, "RewardExplanationLine1", popup, &TaskPopup::RewardExplanationLine1);
    Refer(s, "RewardExplanationLine2", popup, &TaskPopup::RewardExplanationLine2);
    Refer(s, "popupMainTitleLabel", popup, &TaskPopup::popupMainTitleLabel);
    Refer(s, "rewardLabel", popup, &TaskPopup::rewardLabel);
  });
  r.Register<AchievementScreen>("AchievementScreen", [](AchievementScreen& screen, UiSettings& s) {
    s.Read("footer", screen.footerTemplate);
    s.Read("selectedFooterButton", screen.selectedFooterButton);
    // A template path, not an object of this tree, unlike the table below it.
    s.Read("rowTemplate", screen.rowTemplate);
    Refer(s, "table", screen, &AchievementScreen::table);
  });
  r.Register<AchievementCell>("AchievementCell", [](AchievementCell& cell, UiSettings& s) {
    Refer(s, "iconSpr", cell, &AchievementCell::iconSpr);
    Refer(s, "context", cell, &AchievementCell::context);
    Refer(s, "progress", cell, &AchievementCell::progress);
    Refer(s, "checkMark", cell, &AchievementCell::checkMark);
    Refer(s, "getRewardBtn", cell, &AchievementCell::getRewardBtn);
    Refer(s, "rewardIconSpr", cell, &AchievementCell::rewardIconSpr);
    Refer(s, "rewardLbl", cell, &AchievementCell::rewardLbl);
  });
}
