// Screens and popups: the medal tab's counts.
#include "ui/rank/MyMedalView.h"

namespace {

// Writes the three medal counts to their labels, skipping a label that is not set; 0 is a known
// count and prints as a number.
void ShowCount(const engine::Handle<engine::ui::Label>& label, int count) {
  engine::ui::Label* l = label.get();
  if (!l) return;
  if (count == -1)
    l->setText("--");
  else
    l->SetNumber(count);
}

}  // namespace

void MyMedalView::UpdateUI(int gold, int silver, int bronze) {
  ShowCount(goldAmountLbl, gold);
  ShowCount(sliverAmountLbl, silver);
  ShowCount(bronzeAmountLbl, bronze);
}
