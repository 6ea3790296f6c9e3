// Screens and popups: the high-score tab's board: the own row, the rows by rank, the medal
// headers between them, and the week's clock.
#include "ui/rank/TopRunScrollView.h"

#include <algorithm>

#include "engine/Format.h"
#include "profile/GameDataInfo.h"
#include "services/DateManager.h"

namespace {

// Fills the high-score tab from the profile's stored list, where item 0 is the player's own row
// and the items after it are the board. Cells are made on first need, kept in per-slot handles and
// reused; what a shorter list does not need is put away. Sibling order sets headers and rows in
// one sequence before the table is laid out. A repeating one-second timer refreshes the time left,
// and it runs only while the view is enabled and the last fill had rows.
constexpr const char* kHeaderNames[3] = {"Gold", "Silver", "Bronze"};
// Indexed together with the names above and the start ranks below: entry 0 is the first header in
// all three.
constexpr int kHeaderRanks[3] = {TopRunTipCell::kGold, TopRunTipCell::kSilver, TopRunTipCell::kBronze};
// The board row before which each header stands: ranks 1, 4 and 11 open the medal groups.
constexpr int kHeaderBeforeRank[3] = {1, 4, 11};

// The counter moves on only for an object that exists, so a cell that could not be made leaves no
// gap in the order.
void Place(engine::SceneObject* object, int& sibling) {
  if (!object) return;
  object->setSiblingIndex(sibling++);
}

}  // namespace

MyRankCell* TopRunScrollView::OwnRow() {
  if (engine::SceneObject* own = _cacheMyRankGo.get()) {
    own->SetActive(true);
    return own->GetComponent<MyRankCell>();
  }
  // A failed make leaves the handle empty, so the next fill tries again.
  MyRankCell* cell = InstantCell<MyRankCell>(myRankCellTemplate, myRankParent.get());
  if (cell) {
    cell->object().setName("MyRank");
    _cacheMyRankGo.reset(&cell->object());
  }
  return cell;
}

TopRunCell* TopRunScrollView::BoardRow(int slot) {
  engine::Handle<engine::SceneObject>& cached = _cacheRankCell[static_cast<std::size_t>(slot)];
  if (engine::SceneObject* row = cached.get()) {
    row->SetActive(true);
    return row->GetComponent<TopRunCell>();
  }
  engine::SceneObject* parent = table ? &table->object() : nullptr;
  TopRunCell* cell = InstantCell<TopRunCell>(topRunCellTemplate, parent);
  if (cell) {
    // Slots count from 0 and names from 1: slot 0 is "Row01", slot 19 "Row20".
    cell->object().setName(engine::Format("Row{0:D2}", slot + 1));
    cached.reset(&cell->object());
  }
  return cell;
}

TopRunTipCell* TopRunScrollView::Header(int which) {
  engine::Handle<engine::SceneObject>& cached = _cacheRankTipGo[static_cast<std::size_t>(which)];
  TopRunTipCell* cell = nullptr;
  if (engine::SceneObject* header = cached.get()) {
    header->SetActive(true);
    cell = header->GetComponent<TopRunTipCell>();
  } else {
    engine::SceneObject* parent = table ? &table->object() : nullptr;
    cell = InstantCell<TopRunTipCell>(topRunTipCellTemplate, parent);
    if (cell) {
      cell->object().setName(kHeaderNames[which]);
      cached.reset(&cell->object());
    }
  }
  // Set on reused headers as well as new ones; the rank is the only field filled in, and it tells
  // the cell which medal it stands for.
  if (cell) {
    PlayerInfo header;
    header.rank = kHeaderRanks[which];
    cell->SetData(header);
  }
  return cell;
}

// Rows and headers of an earlier, longer list are put away, so no stale row stays on the board.
void TopRunScrollView::PutAwayRows(int fromSlot) {
  for (int slot = fromSlot; slot < kRankSlots; ++slot)
    if (engine::SceneObject* row = _cacheRankCell[static_cast<std::size_t>(slot)].get()) {
      // A row with its cell is cleared through it; one that lacks the component is simply switched
      // off.
      if (TopRunCell* cell = row->GetComponent<TopRunCell>())
        cell->ClearData();
      else
        row->SetActive(false);
    }
}

void TopRunScrollView::PutAwayHeaders(int fromHeader) {
  for (int which = fromHeader; which < 3; ++which)
    if (engine::SceneObject* header = _cacheRankTipGo[static_cast<std::size_t>(which)].get()) header->SetActive(false);
}

void TopRunScrollView::FillTable() {
  _topList = GameDataInfo::Instance().PendingTopRun();
  const int n = _topList.GetCount();
  _cacheCells.clear();
  // Room for the own row, twenty board rows and three headers, 24 in all, so the fill never
  // reallocates.
  _cacheCells.reserve(1 + kRankSlots + 3);
  MyRankCell* own = OwnRow();
  if (own) _cacheCells.emplace_back(own);

  if (n == 0) {
    if (own) own->ClearData();
    PutAwayRows(0);
    PutAwayHeaders(0);
    _hasRows = false;
    // Without this a tick still pending would overwrite the placeholder text set below.
    CancelInvoke(kUpdateTimeLabel);
    if (engine::SceneObject* time = timeLeft.get()) time->SetActive(true);
    if (engine::ui::Label* label = timeLbl.get()) label->setText(kEmptyTimeText);
    if (engine::ui::Table* layout = table.get()) layout->Reposition();
    return;
  }

  if (engine::SceneObject* time = timeLeft.get()) time->SetActive(true);
  UpdateTimeLabel();
  if (own) own->SetData(_topList.GetItem(0));

  // A list longer than the board (a service answering more than it was asked) shows its first
  // twenty rows.
  const int rows = std::min(n - 1, kRankSlots);
  int headers = 0;
  int sibling = 0;
  for (int k = 1; k <= rows; ++k) {
    // Headers go by place in the list, not by the rank stored in the row. Five rows give Gold at
    // sibling 0, rows 1 to 3 at 1 to 3, Silver at 4, and rows 4 and 5 at 5 and 6; Bronze is not
    // reached.
    if (headers < 3 && k == kHeaderBeforeRank[headers]) {
      if (TopRunTipCell* header = Header(headers)) {
        _cacheCells.emplace_back(header);
        Place(&header->object(), sibling);
      }
      // Counted even when the header could not be made; otherwise the test above would wait for a
      // place already passed and no later header would appear.
      ++headers;
    }
    TopRunCell* row = BoardRow(k - 1);
    if (!row) continue;
    row->SetData(_topList.GetItem(k));
    _cacheCells.emplace_back(row);
    Place(&row->object(), sibling);
  }
  // Both counts are also the first unused index: after five rows, slots 5 to 19 and header 2 are
  // put away.
  PutAwayRows(rows);
  PutAwayHeaders(headers);
  // Comes last, once the active states and the sibling order are final.
  if (engine::ui::Table* layout = table.get()) layout->Reposition();

  _hasRows = true;
  // A timer already running keeps its beat. When the view is disabled, OnEnabled starts the timer
  // later, because _hasRows is now set.
  if (isActiveAndEnabled() && !IsInvoking(kUpdateTimeLabel)) StartTimeLabel();
}

void TopRunScrollView::UpdateTimeLabel() {
  if (engine::ui::Label* label = timeLbl.get()) label->setText(DateManager::TopRunRemainTimeToString());
}

void TopRunScrollView::ClearTableList() {
  for (std::size_t i = _cacheCells.size(); i-- > 0;)
    if (RankCell* cell = _cacheCells[i].get()) engine::Destroy(cell->object());
  _cacheCells.clear();
}

void TopRunScrollView::StartTimeLabel() {
  // Cancelling first keeps a single timer. Its first tick comes after a second, so callers set the
  // label themselves beforehand.
  CancelInvoke(kUpdateTimeLabel);
  InvokeRepeating(kUpdateTimeLabel, 1.0, 1.0, [this] { UpdateTimeLabel(); });
}

void TopRunScrollView::OnEnabled() {
  if (engine::ui::Label* title = titleLbl.get()) title->setText(kTitleText);
  // Until a fill has had rows there is no time to count, and FillTable starts the clock itself if
  // the view is enabled by then.
  if (!_hasRows) return;
  if (engine::SceneObject* time = timeLeft.get()) time->SetActive(true);
  UpdateTimeLabel();
  StartTimeLabel();
}

void TopRunScrollView::OnDisabled() {
  if (engine::SceneObject* time = timeLeft.get()) time->SetActive(false);
  CancelInvoke(kUpdateTimeLabel);
}
