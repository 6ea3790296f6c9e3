// UI framework tests: the game's own banner template under a bare holder, a sound manager that
// names what it plays, and real time stepped first on frames of 1/64 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UiTemplates.h"
#include "core/util/RealTimeTracker.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/SoundManager.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UISlideInTaskSetHelper.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"

namespace slideintest {

inline constexpr double kTick = 1.0 / 64;
// Frames of a banner's stay: three seconds in view, then the slide out's second (counted from
// the frame the slide out starts).
inline constexpr int kInViewFrames = 192;
inline constexpr int kSlotFrames = kInViewFrames + 63;

template <class Base>
class SlideInsTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    logs.Silence();
    RegisterUiTemplates(this->rt().resources);
    RealTimeTracker::Spawn();
    BeforeBanners();
    this->rt().world.BeginBatch();
    sounds = &engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
    holder = engine::Resources::Instantiate("Prefabs/DynamicLoad/SlideIns");
    this->rt().world.EndBatch();
    ASSERT_NE(holder, nullptr);
    banners = UISliderInController::Instance();
    ASSERT_NE(banners, nullptr);
    // The views are prepared, two frames each.
    Tick(13);
    ASSERT_TRUE(banners->hasPreloadAllSlide);
  }

  // What the test sets up before the banners exist (the task tables they read).
  virtual void BeforeBanners() {}
  void Tick(int frames = 1) { this->rt().StepFrames(frames, kTick); }

  // The one view on screen as "<its object>: <its text>", or "" when none shows.
  std::string Showing() const {
    std::string shown;
    auto look = [&shown](const auto& view, auto label) {
      if (!view || !view->object().activeInHierarchy()) return;
      if (!shown.empty()) shown += " + ";
      const engine::ui::Label* text = ((*view).*label).get();
      shown += view->object().name() + ": " + (text ? text->text() : std::string());
    };
    look(banners->taskHelperSlide, &UISlideInTaskHelper::line1);
    look(banners->taskSetHelperSlide, &UISlideInTaskSetHelper::lineReward);
    look(banners->unlockSlide, &UISlideInUnlock::UnlockName);
    look(banners->errorMessageSlide, &UISlideInErrorMessage::messageLabel);
    look(banners->offerPayoutHelperSlide, &UISlideInOfferPayoutHelper::_price);
    look(banners->topRunTipSlide, &UISlideInTopRunTip::_tipLabel);
    return shown;
  }
  // The clips the sound manager's voices took, oldest voice first.
  std::vector<std::string> SoundsPlayed() const {
    std::vector<std::string> names;
    for (const auto& voice : sounds->soundList())
      if (voice->name() != "empty") names.push_back(voice->name());
    return names;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    return errors;
  }

  engine::LogCapture logs;
  SoundManager* sounds = nullptr;
  engine::SceneObject* holder = nullptr;
  UISliderInController* banners = nullptr;
};

}  // namespace slideintest
