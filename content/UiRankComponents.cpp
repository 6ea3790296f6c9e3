// The scene contract: the rank screen's components as UI templates name them, each with the
// settings it reads (the component's field names; parts are paths, templates are template paths).
#include "content/UiRankComponents.h"

#include "content/UiComponents.h"
#include "ui/rank/MyMedalView.h"
#include "ui/rank/RankCell.h"
#include "ui/rank/RankLoadingPopup.h"
#include "ui/rank/RankScreen.h"
#include "ui/rank/TopRunScrollView.h"

// Ties the names a UI template may give as a component's "type" to the rank screen's component
// classes, and says which keys each class takes. When a template is built, the factory found under
// such a name runs the callback given here on the component. Read puts a plain value straight into
// a field, while Refer takes a path to another object of the template, whose link can be made only
// once the whole tree stands. Keys must match letter by letter, as with "coutrySpr" or "scroeLbl":
// one that is not taken is reported as unread.
void RegisterRankComponents(UiComponentRegistry& r) {
  r.Register<RankScreen>("RankScreen", [](RankScreen& screen, UiSettings& s) {
    // The footer is a template path, so it goes in as a plain value and not as a link to an object
    // of this template.
    s.Read("footer", screen.footerTemplate);
    s.Read("selectedFooterButton", screen.selectedFooterButton);
    Refer(s, "highScore", screen, &RankScreen::highScore);
    Refer(s, "medal", screen, &RankScreen::medal);
    Refer(s, "toggleScore", screen, &RankScreen::toggleScore);
    Refer(s, "toggleMedal", screen, &RankScreen::toggleMedal);
  });
  r.Register<RankLoadingPopup>("RankLoadingPopup", [](RankLoadingPopup& popup, UiSettings& s) {
    Refer(s, "bgBtn", popup, &RankLoadingPopup::bgBtn);
    Refer(s, "tipLbl", popup, &RankLoadingPopup::tipLbl);
  });
  r.Register<TopRunScrollView>("TopRunScrollView", [](TopRunScrollView& view, UiSettings& s) {
    Refer(s, "titleLbl", view, &TopRunScrollView::titleLbl);
    Refer(s, "timeLbl", view, &TopRunScrollView::timeLbl);
    Refer(s, "timeLeft", view, &TopRunScrollView::timeLeft);
    // The three row templates are plain values too, while the parent and the table below are
    // objects that already stand in this template.
    s.Read("myRankCellTemplate", view.myRankCellTemplate);
    s.Read("topRunTipCellTemplate", view.topRunTipCellTemplate);
    s.Read("topRunCellTemplate", view.topRunCellTemplate);
    Refer(s, "myRankParent", view, &TopRunScrollView::myRankParent);
    Refer(s, "table", view, &TopRunScrollView::table);
  });
  r.Register<MyRankCell>("MyRankCell", [](MyRankCell& cell, UiSettings& s) {
    Refer(s, "rankLbl", cell, &MyRankCell::rankLbl);
    Refer(s, "scoreLbl", cell, &MyRankCell::scoreLbl);
    Refer(s, "coutrySpr", cell, &MyRankCell::coutrySpr);
  });
  r.Register<TopRunCell>("TopRunCell", [](TopRunCell& cell, UiSettings& s) {
    Refer(s, "iconSpr", cell, &TopRunCell::iconSpr);
    Refer(s, "rankLbl", cell, &TopRunCell::rankLbl);
    Refer(s, "playerNamelbl", cell, &TopRunCell::playerNamelbl);
    Refer(s, "scroeLbl", cell, &TopRunCell::scroeLbl);
    Refer(s, "coutrySpr", cell, &TopRunCell::coutrySpr);
  });
  r.Register<TopRunTipCell>("TopRunTipCell",
                            [](TopRunTipCell& cell, UiSettings& s) { Refer(s, "title", cell, &TopRunTipCell::title); });
  r.Register<MyMedalView>("MyMedalView", [](MyMedalView& view, UiSettings& s) {
    Refer(s, "goldAmountLbl", view, &MyMedalView::goldAmountLbl);
    Refer(s, "sliverAmountLbl", view, &MyMedalView::sliverAmountLbl);
    Refer(s, "bronzeAmountLbl", view, &MyMedalView::bronzeAmountLbl);
  });
}
