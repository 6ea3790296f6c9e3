// Screens and popups: the countdown label of a chest timer (silver or copper): it reports each
// passing second and the end, and grows in and shrinks away.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "ui/menus/CountDownText.h"

class CountDownTime : public engine::Component {
 public:
  using OnRefreshWhenTimeEndDelegate = engine::Event<>;
  using OnRefreshWhenTimeUpdateDelegate = engine::Event<engine::TimeSpan>;

  static constexpr int kSliverTimer = 1;

  // Follows the silver timer for id 1, the copper timer otherwise; nothing while already counting.
  void StartCount(int timerId);
  // Stops reporting and shrinks away; nothing while not counting.
  void EndCount();
  void AnimateIn();
  void AnimateOut();

  void OnCreated() override;
  void OnFrame() override;

  bool active() const { return _active; }
  // The label's text for a time left: {0} its total hours, so a wait of a day or more keeps them.
  std::string TextFor(engine::TimeSpan left) const { return CountDownText::Build(format, left); }

  int _totalSeconds = 0;
  bool _active = false;
  // Template setting: {0} hours, {1} minutes, {2} seconds.
  std::string format{CountDownText::kDefaultFormat};
  engine::TimeSpan timeSpan;
  int id = 0;
  engine::Handle<engine::ui::Label> label;
  bool animateIning = false;
  bool animateOuting = false;
  float factor = 0;
  bool willAnimate = false;
  float duration = 1;

  OnRefreshWhenTimeEndDelegate onRefreshWhenTimeEnd;
  OnRefreshWhenTimeUpdateDelegate onRefreshWhenTimeUpdate;

 private:
  void SetHeight(float y);
};
