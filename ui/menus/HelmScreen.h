// Menus: the board screen ("HelmScreen"): a carousel of 3D boards whose middle one spins and is
// drawn largest, the runner standing on it, its name, ability and the select-or-buy button.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "presentation/AudioClipInfo.h"
#include "profile/Helmets.h"
#include "ui/framework/UIBaseScreen.h"
#include "world/powerups/Helmet.h"

namespace engine::ui {
class Grid;
class Label;
class Panel;
class Sprite;
}  // namespace engine::ui
class CenterOnChild;
class HelmetSelectButton;
class SlotsHelp;

// The index tag of a carousel cell: which model the cell stands for.
class OverlayIndex : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  int index = 0;
};

class HelmScreen : public UIBaseScreen {
 public:
  // One board model of the carousel.
  struct HelmState {
    Helmets::HelmType type = Helmets::HelmType::notset;
    engine::Quaternion defaultRotation;
    engine::Handle<engine::SceneObject> helmRoot;
    // The model's first child, the part that spins.
    engine::Handle<engine::SceneObject> helmTransform;
  };

  // The layer of the carousel's 3D boards.
  static constexpr int kCarouselLayer = 28;
  static constexpr float kSpinDegreesPerSecond = 30;
  static constexpr float kModelDepth = 50;

  void Init() override;
  void Show() override;
  void Hide() override;

  void OnLeftArrowClick() { OnArrowClick(-1); }
  void OnRightArrowClick() { OnArrowClick(+1); }
  // Steps through the built cells, wrapping; nothing without cells.
  void OnArrowClick(int add);
  // A tap on the carousel at a screen position (pixels).
  void ScrollClicked(engine::Vector2 pos);
  void SelectCurrentHelmShown();
  void UpdateDisplayedModelWithTheme(Helmets::HelmType helmType);
  void ShowHelmetInMenu(Helmet::HelmAbility ability);
  void UpdateNames();
  void UpdateButtons();
  void UpdateNamesAndButtons() {
    UpdateNames();
    UpdateButtons();
  }
  void DisplayCharacterModel();
  // The cell of `helm` among `elements` (the built cells, by their index tag); none when the board
  // has no cell.
  engine::SceneObject* ElementToCenterOn(const std::vector<engine::Handle<engine::SceneObject>>& elements,
                                         Helmets::HelmType helm) const;
  // The board's ability from the board power-up's custom set; None without a set.
  static Helmet::HelmAbility AbilityOf(Helmets::HelmType helm);
  // The scale of model `i` with the anchor at local x and cells `cellWidth` apart.
  static float ScaleFor(float anchorX, float cellWidth, int i, float bigScale, float smallScale);

  Helmets::HelmType currentHelmShown() const { return _currentHelmShown; }
  const std::vector<HelmState>& carousel() const { return scrollHelms; }
  const std::vector<engine::Handle<engine::SceneObject>>& cells() const { return helmCells; }
  CenterOnChild* centerer() const { return _centerer.get(); }
  bool modelsEnabled() const { return _modelsEnabled; }

  // Template settings.
  std::string dummyObject;
  AudioClipInfo selectSound;
  engine::Vector3 localEulerAngles{53, 183, 360};
  float bigScale = 30;
  float smallScale = 22;

  // Template settings: the parts of the screen.
  engine::Handle<engine::SceneObject> scrollAnchor;
  engine::Handle<engine::ui::Grid> scrollGrid;
  engine::Handle<engine::ui::Panel> scrollPanel;
  engine::Handle<engine::ui::Label> nameLabel;
  engine::Handle<engine::SceneObject> skillGo;
  engine::Handle<engine::ui::Label> skillDecribe;
  engine::Handle<HelmetSelectButton> selectBtn;
  engine::Handle<SlotsHelp> slotsHelp;

 protected:
  void OnFrame() override;

 private:
  void InitHelms();
  // The built cell index of a board; -1 without a cell.
  int CellOf(Helmets::HelmType helm) const;
  void CenterOn(Helmets::HelmType helm);
  void FollowPanel();
  void ApplyScales();

  float _cellWidth = 0;
  engine::Handle<CenterOnChild> _centerer;
  Helmets::HelmType _currentHelmShown = Helmets::HelmType::normal;
  bool _hasInited = false;
  bool _modelsEnabled = true;
  bool _popupActive = false;
  std::vector<Helmets::HelmType> helmList;
  std::vector<HelmState> scrollHelms;
  std::vector<engine::Handle<engine::SceneObject>> helmCells;
  // The cell last seen in the middle and the model it stands for (-1: none).
  engine::Handle<engine::SceneObject> centredCell_;
  int centredIndex_ = -1;
  // The anchor's x the scales were last worked out for.
  float scaledForX_ = 0;
  bool scalesValid_ = false;
};
