// The scene contract: the celebration and chest opening popups' components as UI templates name
// them; template settings carry the components' field names.
#include "content/UiCelebrationComponents.h"

#include "content/UiComponents.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/menus/CelebrationPopup.h"
#include "ui/menus/ChestPopup.h"

// Registers the celebration popup, its caption and the chest opening popup with the settings each
// one takes. The first two list their fields one by one, while the chest popup runs through a
// table of keys and text fields. All of them write directly into the component passed to the
// callback, and a text key the template leaves out keeps the value the component started with.
void RegisterCelebrationComponents(UiComponentRegistry& r) {
  r.Register<CelebrationPopup>("CelebrationPopup", [](CelebrationPopup& popup, UiSettings& s) {
    s.Read("rewardLabelTemplate", popup.rewardLabelTemplate);
    Refer(s, "continueButton", popup, &CelebrationPopup::continueButton);
    s.Read("tapToStartTemplate", popup.tapToStartTemplate);
    Refer(s, "_backgroundPanel", popup, &CelebrationPopup::_backgroundPanel);
    s.Read("newHighScoreTemplate", popup.newHighScoreTemplate);
    s.Read("_continueLabelPosition", popup._continueLabelPosition);
    s.Read("_labelPositionCelebration", popup._labelPositionCelebration);
    s.Read("_labelPosition", popup._labelPosition);
  });
  r.Register<CelebrationPopupLabelTemplate>(
      "CelebrationPopupLabelTemplate", [](CelebrationPopupLabelTemplate& caption, UiSettings& s) {
        Refer(s, "bigLabel", caption, &CelebrationPopupLabelTemplate::bigLabel);
        Refer(s, "subLabel", caption, &CelebrationPopupLabelTemplate::subLabel);
        Refer(s, "normalStateGO", caption, &CelebrationPopupLabelTemplate::normalStateGO);
      });
  r.Register<ChestPopup>("ChestPopup", [](ChestPopup& popup, UiSettings& s) {
    Refer(s, "skipCollider", popup, &ChestPopup::skipCollider);
    // One row of the table: a template key and the ChestPopup text field it fills. Only
    // std::string members fit, so a setting of another type needs its own Read call.
    struct Template {
      const char* key;
      std::string ChestPopup::*field;
    };
    // The keys match the field spellings, "sliverChest" and "Lable" included, so templates have to
    // use these exact forms.
    static constexpr Template kTemplates[] = {
        {"goldChest", &ChestPopup::goldChest},   {"sliverChest", &ChestPopup::sliverChest},
        {"copperChest", &ChestPopup::copperChest}, {"coin", &ChestPopup::coin},
        {"key", &ChestPopup::key},               {"scoreboost", &ChestPopup::scoreboost},
        {"startprint", &ChestPopup::startprint}, {"fragment", &ChestPopup::fragment},
        {"cm", &ChestPopup::cm},                 {"ds", &ChestPopup::ds},
        {"dc", &ChestPopup::dc},                 {"fp", &ChestPopup::fp},
        {"Lable", &ChestPopup::Lable},           {"tapToEnd", &ChestPopup::tapToEnd},
    };
    // t.field is taken first and then applied to popup, so the row {"coin", &ChestPopup::coin}
    // amounts to s.Read("coin", popup.coin).
    for (const Template& t : kTemplates) s.Read(t.key, popup.*t.field);
  });
}
