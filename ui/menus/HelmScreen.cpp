// Menus: the board screen's carousel (built once from the board order), its per-frame spin and
// scale, the arrows and taps that centre a board, and the selection of the shown board.
#include "ui/menus/HelmScreen.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/util/Utility.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "presentation/HelmetModelPreviewFactory.h"
#include "presentation/SoundManager.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/framework/SlotsHelp.h"
#include "ui/framework/UIScreenController.h"
#include "ui/framework/UIScrollClick.h"
#include "ui/menus/HelmetSelectButton.h"
#include "ui/menus/UIModelController.h"
#include "world/powerups/HelmetManager.h"

using engine::SceneObject;

namespace {

// Eases from a to b, with no jump in speed at either end. t is clamped first, so values outside
// 0..1 give exactly a or b instead of overshooting.
float SmoothStep(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * (3 * t * t - 2 * t * t * t);
}

}  // namespace

// The order matters: the cell width is read before InitHelms spaces the models by it, and the
// button is given its screen before a state is asked of it. _hasInited comes last, so OnFrame
// leaves a carousel that is still being built alone.
void HelmScreen::Init() {
  UIBaseScreen::Init();
  OnMessage("OnLeftArrowClick", [this](const std::any&) { OnLeftArrowClick(); });
  OnMessage("OnRightArrowClick", [this](const std::any&) { OnRightArrowClick(); });
  OnMessage(UIScrollClick::kMessage, [this](const std::any& at) {
    // The pointer form of any_cast gives null for a message that carries another type, so such a
    // message is ignored instead of throwing.
    if (const engine::Vector2* pos = std::any_cast<engine::Vector2>(&at)) ScrollClicked(*pos);
  });
  if (HelmetSelectButton* button = selectBtn.get()) button->InitButton(*this);
  if (engine::ui::Grid* grid = scrollGrid.get()) {
    _cellWidth = grid->cellWidth;
    _centerer.reset(grid->GetComponent<CenterOnChild>());
    if (!_centerer) engine::Log::Error("HelmScreen: the carousel's grid has no centring", &object());
  } else {
    engine::Log::Error("HelmScreen: no carousel grid", &object());
  }
  InitHelms();
  // The dot row follows the built cells, so that a dot always stands for a board one can reach.
  if (SlotsHelp* dots = slotsHelp.get()) {
    dots->Init();
    dots->ChangeSlotsCount(static_cast<int>(scrollHelms.size()));
  }
  InitializeCoinbox(true, true);
  _hasInited = true;
}

// Builds one 3D model and one grid cell for each board that is unlocked or active. Entry k of
// scrollHelms, entry k of helmCells and the cell's OverlayIndex all mean the same board; CenterOn
// and OnFrame rely on that match to get from a board to its cell and back.
void HelmScreen::InitHelms() {
  const HelmetManager& helmets = HelmetManager::Instance();
  helmList.clear();
  for (const Helmets::HelmType type : Helmets::helmOrder)
    if (helmets.isHelmetUnlocked(type) || helmets.isHelmActive(type)) helmList.push_back(type);

  _currentHelmShown = GameDataInfo::Instance().currentHelmet();
  HelmetModelPreviewFactory* previews = HelmetModelPreviewFactory::Instance();
  SceneObject* anchor = scrollAnchor.get();
  engine::ui::Grid* grid = scrollGrid.get();
  // Leaving here keeps scrollHelms empty, so the arrows do nothing and OnFrame stops before the
  // carousel work. _currentHelmShown is already set from the profile, so Show still has a board to
  // display.
  if (!anchor || !grid) {
    engine::Log::Error("HelmScreen: the carousel has no model anchor or grid; no boards shown", &object());
    return;
  }
  scrollHelms.reserve(helmList.size());
  for (const Helmets::HelmType type : helmList) {
    const Helmets::Helm* helm = Helmets::TryGetHelm(type);
    if (!helm) continue;
    SceneObject* model = previews ? previews->GetHelmetModelForScroll(helm->helmModelName, type) : nullptr;
    if (!model) {
      engine::Log::Error("Helm: '" + helm->helmModelName + "' not found.", &object());
      continue;
    }
    // k counts the boards built so far, not the position in helmList, so a skipped board leaves no
    // gap. If the second of three listed boards has no model, the third one gets k = 1.
    const int k = static_cast<int>(scrollHelms.size());
    // Padding to three digits keeps name order equal to index order: 2 becomes 002 and sorts
    // before 010.
    model->setName(engine::Format("{0:000}{1}", k, helm->name));
    HelmState state;
    state.type = type;
    state.defaultRotation = previews->GetHelmetDefaultRotation(helm->helmModelName);
    state.helmRoot.reset(model);
    if (model->childCount() > 0) state.helmTransform.reset(&model->child(0));
    model->SetParent(anchor, false);
    engine::Transform& t = model->transform();
    // Models stand one cell width apart, as ScaleFor assumes: with cells 200 wide, model 3 stands
    // at x = 600.
    t.setLocalPosition({_cellWidth * static_cast<float>(k), 0, kModelDepth});
    t.setLocalScale({smallScale, smallScale, smallScale});
    t.setLocalEulerAngles(localEulerAngles);
    scrollHelms.push_back(state);

    SceneObject* cell = engine::Resources::Instantiate(dummyObject, &grid->object());
    if (!cell) {
      engine::Log::Error("HelmScreen: no carousel cell template '" + dummyObject + "'", &object());
      // A plain cell takes the place of a missing template. Skipping it would leave helmCells
      // shorter than scrollHelms and shift the index of every later cell.
      cell = &SceneObject::Create("cell");
      cell->SetParent(&grid->object(), false);
    }
    cell->setName(engine::Format("{0:000}{1}", k, Helmets::HelmTypeNames().NameOf(type)));
    OverlayIndex* tag = cell->GetComponent<OverlayIndex>();
    if (!tag) tag = &cell->AddComponent<OverlayIndex>();
    tag->index = k;
    helmCells.emplace_back(cell);
  }
  Utility::SetLayerRecursively(&anchor->transform(), kCarouselLayer);
  grid->Reposition();

  // The current board, or the first built one when the current board has no cell.
  if (CellOf(_currentHelmShown) < 0 && !scrollHelms.empty()) _currentHelmShown = scrollHelms.front().type;
  // Centring comes first, then the anchor copies the panel's x, then the scales are worked out
  // from the anchor's x. Another order would scale the models for an outdated position.
  CenterOn(_currentHelmShown);
  FollowPanel();
  ApplyScales();
}

int HelmScreen::CellOf(Helmets::HelmType helm) const {
  for (std::size_t i = 0; i < scrollHelms.size(); ++i)
    if (scrollHelms[i].type == helm) return static_cast<int>(i);
  return -1;
}

// Matches by index tag rather than by place in the list, and passes over handles whose cell is
// gone.
SceneObject* HelmScreen::ElementToCenterOn(const std::vector<engine::Handle<SceneObject>>& elements,
                                          Helmets::HelmType helm) const {
  const int k = CellOf(helm);
  if (k < 0) return nullptr;
  for (const engine::Handle<SceneObject>& element : elements) {
    SceneObject* cell = element.get();
    const OverlayIndex* tag = cell ? cell->GetComponent<OverlayIndex>() : nullptr;
    if (tag && tag->index == k) return cell;
  }
  return nullptr;
}

void HelmScreen::CenterOn(Helmets::HelmType helm) {
  CenterOnChild* centerer = _centerer.get();
  SceneObject* cell = ElementToCenterOn(helmCells, helm);
  if (!centerer || !cell) return;
  centerer->CenterOnTransform(&cell->transform(), true);
}

// Hide clears the displayed models, so the shown board's model is requested again on each Show.
// The button is refreshed too, because it reads the profile only when it is told to update.
void HelmScreen::Show() {
  UIBaseScreen::Show();
  UpdateDisplayedModelWithTheme(_currentHelmShown);
  UpdateNamesAndButtons();
}

void HelmScreen::Hide() {
  UIBaseScreen::Hide();
  if (UIModelController* models = UIModelController::Instance()) models->ClearModels();
}

void HelmScreen::OnArrowClick(int add) {
  const int n = static_cast<int>(scrollHelms.size());
  if (n == 0) return;
  // A shown board without a cell steps from the first cell.
  const int at = std::max(0, CellOf(_currentHelmShown));
  // Adding n before the second remainder keeps the result non-negative, since % keeps the sign in
  // C++. With 5 cells, a left step from 0 gives -1, then 4.
  const int next = ((at + add) % n + n) % n;
  _currentHelmShown = scrollHelms[static_cast<std::size_t>(next)].type;
  CenterOn(_currentHelmShown);
  UpdateDisplayedModelWithTheme(_currentHelmShown);
  UpdateNamesAndButtons();
}

// The board that gets selected is _currentHelmShown, which this method does not change. When a tap
// brings another cell to the middle, OnFrame adopts that board on a later frame.
void HelmScreen::ScrollClicked(engine::Vector2 pos) {
  CenterOnChild* centerer = _centerer.get();
  if (!centerer) return;
  if (centerer->CenterOnClosestChildAtPosition(pos) && HelmetManager::Instance().isHelmetUnlocked(_currentHelmShown)) {
    SelectCurrentHelmShown();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioClip(selectSound);
  }
}

void HelmScreen::SelectCurrentHelmShown() {
  GameDataInfo& profile = GameDataInfo::Instance();
  // The profile is written only on a real change, so choosing the current board again causes no
  // write.
  if (profile.currentHelmet() != _currentHelmShown) profile.currentHelmet(_currentHelmShown);
  UpdateButtons();
}

Helmet::HelmAbility HelmScreen::AbilityOf(Helmets::HelmType helm) {
  const Helmet* board = Helmet::Instance();
  const Helmet::HelmetSelection::CustomSet* set = board ? board->GetCustomSet(helm) : nullptr;
  return set ? set->ability : Helmet::HelmAbility::None;
}

// The argument picks the dot and the ability, but the model drawn is that of _currentHelmShown.
// Set that field first and pass the same board, as the callers here do.
void HelmScreen::UpdateDisplayedModelWithTheme(Helmets::HelmType helmType) {
  const int k = CellOf(helmType);
  if (SlotsHelp* dots = slotsHelp.get(); dots && k >= 0) dots->ChangeSelected(k);
  ShowHelmetInMenu(AbilityOf(helmType));
}

void HelmScreen::ShowHelmetInMenu(Helmet::HelmAbility ability) {
  if (UIModelController* models = UIModelController::Instance()) models->ShowHelmetMenuModel(_currentHelmShown, ability);
}

void HelmScreen::UpdateNames() {
  if (engine::ui::Label* name = nameLabel.get()) {
    const Helmets::Helm* helm = Helmets::TryGetHelm(_currentHelmShown);
    name->setText(helm ? std::string_view(helm->name) : std::string_view());
    name->object().SetActive(true);
  }
  const Helmet::HelmAbility ability = AbilityOf(_currentHelmShown);
  if (SceneObject* skill = skillGo.get()) skill->SetActive(ability != Helmet::HelmAbility::None);
  if (ability == Helmet::HelmAbility::Magent)
    if (engine::ui::Label* describe = skillDecribe.get()) describe->setText("Car With Magent");
}

void HelmScreen::UpdateButtons() {
  if (HelmetSelectButton* button = selectBtn.get()) button->UpdateSelectState(_currentHelmShown);
}

void HelmScreen::DisplayCharacterModel() {
  if (UIModelController* models = UIModelController::Instance()) models->ActivateCurrentCharacterModel();
}

// The size falls from big at the middle to small at one and a half cells away. With cells 200
// wide, anchor x -200 and scales 30 and 22, model 1 is at distance 0 and gets 30; model 2 is at
// 200 / 300 = 0.67, which eases to 0.74 and gives about 24.1. A width of zero or less returns
// small and avoids the division.
float HelmScreen::ScaleFor(float anchorX, float cellWidth, int i, float big, float small) {
  if (cellWidth <= 0) return small;
  return SmoothStep(big, small, std::abs(-anchorX - cellWidth * static_cast<float>(i)) / (1.5f * cellWidth));
}

void HelmScreen::FollowPanel() {
  // The 3D boards ride with the 2D cells: the anchor takes the panel's scroll.
  SceneObject* anchor = scrollAnchor.get();
  engine::ui::Panel* panel = scrollPanel.get();
  if (!anchor || !panel) return;
  engine::Vector3 at = anchor->transform().localPosition();
  const float x = panel->transform().localPosition().x;
  // The anchor holds an exact copy of the panel's x, so plain equality is enough to skip the write
  // while nothing scrolls.
  if (at.x == x) return;
  at.x = x;
  anchor->transform().setLocalPosition(at);
}

void HelmScreen::ApplyScales() {
  SceneObject* anchor = scrollAnchor.get();
  if (!anchor) return;
  const float x = anchor->transform().localPosition().x;
  // scalesValid_ is needed because scaledForX_ starts at 0, which is also a possible anchor
  // position. Without the flag, a carousel that starts at x = 0 would miss its first scaling.
  if (scalesValid_ && x == scaledForX_) return;
  scaledForX_ = x;
  scalesValid_ = true;
  for (std::size_t i = 0; i < scrollHelms.size(); ++i) {
    SceneObject* model = scrollHelms[i].helmRoot.get();
    if (!model) continue;
    const float s = ScaleFor(x, _cellWidth, static_cast<int>(i), bigScale, smallScale);
    model->transform().setLocalScale({s, s, s});
  }
}

// Per frame: reacts to a popup opening or closing, finds the middle cell, turns the models, adopts
// a newly centred board, and lastly moves and scales the models to match the panel's scroll.
void HelmScreen::OnFrame() {
  if (!_hasInited) return;
  const UIScreenController* screens = UIScreenController::Instance();
  const bool popup = screens && screens->isShowingPopup();
  // Acts only on the frame where the popup state flips. The 3D boards are hidden while a popup is
  // up, and the button is refreshed after it closes, since a popup may have changed what the
  // player owns.
  if (popup != _popupActive) {
    _popupActive = popup;
    _modelsEnabled = !popup;
    if (SceneObject* anchor = scrollAnchor.get()) anchor->SetActive(_modelsEnabled);
    if (!popup) UpdateButtons();
  }
  if (scrollHelms.empty()) return;

  const CenterOnChild* centerer = _centerer.get();
  SceneObject* centred = centerer ? centerer->centeredObject() : nullptr;
  // The middle cell's tag is read only when another cell comes to the middle.
  if (centred != centredCell_.get()) {
    centredCell_.reset(centred);
    const OverlayIndex* tag = centred ? centred->GetComponent<OverlayIndex>() : nullptr;
    // A missing or out-of-range tag becomes -1, so the later uses of this index into scrollHelms
    // stay within bounds.
    centredIndex_ = tag && tag->index >= 0 && tag->index < static_cast<int>(scrollHelms.size()) ? tag->index : -1;
  }
  // Checked again here because centredIndex_ can still hold an old value when the remembered cell
  // has gone and nothing is centred.
  const int middle = centred ? centredIndex_ : -1;
  const float dt = engine::Time::deltaTime();
  for (std::size_t i = 0; i < scrollHelms.size(); ++i) {
    SceneObject* spinning = scrollHelms[i].helmTransform.get();
    if (!spinning) continue;
    engine::Transform& t = spinning->transform();
    if (static_cast<int>(i) == middle) {
      // Scaled by frame time, so a full turn takes 12 seconds at any frame rate.
      t.Rotate(engine::Vector3::Up(), kSpinDegreesPerSecond * dt);
      continue;
    }
    // The others turn back to rest; a board at rest is left alone.
    const engine::Quaternion& rest = scrollHelms[i].defaultRotation;
    if (t.localRotation() == rest) continue;
    // A quaternion and its negative are the same rotation, hence the absolute value. Lerp only
    // closes part of the gap on each frame, so a nearly rested board is snapped to the exact rest
    // value; the equality test above can then skip it from the next frame on.
    if (std::abs(engine::Quaternion::Dot(t.localRotation(), rest)) > 0.9999999f)
      t.setLocalRotation(rest);
    else
      t.setLocalRotation(engine::Quaternion::Lerp(t.localRotation(), rest, std::min(dt, 1.0f)));
  }
  // This is how dragging changes the shown board. After an arrow click the type is already set, so
  // once that cell is the middle one the texts and model are not refreshed again.
  if (middle >= 0 && scrollHelms[static_cast<std::size_t>(middle)].type != _currentHelmShown) {
    _currentHelmShown = scrollHelms[static_cast<std::size_t>(middle)].type;
    UpdateDisplayedModelWithTheme(_currentHelmShown);
    UpdateNamesAndButtons();
  }
  FollowPanel();
  ApplyScales();
}
