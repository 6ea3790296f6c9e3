// Menus tests: the real game booted to the main menu, with the board table kept aside so a test
// may hide, rename or take away boards before the board screen is first made.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "profile/GameDataInfo.h"
#include "profile/Helmets.h"
#include "profile/Upgrades.h"
#include "tests/ui/screens/RaceGameFixture.h"
#include "ui/framework/CenterOnChild.h"
#include "ui/menus/HelmScreen.h"
#include "ui/menus/HelmetSelectButton.h"

namespace testsupport {

class BoardScreenTest : public RaceGameTest {
 protected:
  void SetUp() override {
    savedBoards_ = Helmets::helmData;
    savedOrder_ = Helmets::helmOrder;
    savedUpgrades_ = Upgrades::upgrades;
    RaceGameTest::SetUp();
  }
  void TearDown() override {
    Helmets::helmData = savedBoards_;
    Helmets::helmOrder = savedOrder_;
    Upgrades::upgrades = savedUpgrades_;
    RaceGameTest::TearDown();
  }

  // Opens the board screen by name and lets a frame pass.
  HelmScreen* OpenBoards() {
    screens->PushScreen("HelmScreen");
    Step();
    return Screen<HelmScreen>("HelmScreen");
  }
  // The board of the centred cell; notset when none is centred.
  static Helmets::HelmType Centred(const HelmScreen& screen) {
    const CenterOnChild* centerer = screen.centerer();
    const engine::SceneObject* cell = centerer ? centerer->centeredObject() : nullptr;
    const OverlayIndex* tag = cell ? cell->GetComponent<OverlayIndex>() : nullptr;
    if (!tag || tag->index < 0 || tag->index >= static_cast<int>(screen.carousel().size()))
      return Helmets::HelmType::notset;
    return screen.carousel()[static_cast<std::size_t>(tag->index)].type;
  }
  static std::vector<Helmets::HelmType> Built(const HelmScreen& screen) {
    std::vector<Helmets::HelmType> out;
    for (const HelmScreen::HelmState& state : screen.carousel()) out.push_back(state.type);
    return out;
  }
  // The screen position (pixels) of a tap over the cell `k`, as the carousel's window stands now.
  static engine::Vector2 TapOver(const HelmScreen& screen, int k) {
    const engine::Vector4 clip = screen.scrollPanel->finalClipRegion();
    const float uiWidth = UIScreenController::Instance()->UIWidth();
    const float aim = screen.scrollGrid->cellWidth * static_cast<float>(k);
    const float uiX = aim - clip.x + clip.z * 0.5f;
    return {uiX * static_cast<float>(engine::Screen::width()) / uiWidth, 0};
  }

  using T = Helmets::HelmType;

 private:
  std::map<Helmets::HelmType, Helmets::Helm> savedBoards_;
  std::vector<Helmets::HelmType> savedOrder_;
  std::map<PropType, Upgrade> savedUpgrades_;
};

}  // namespace testsupport
