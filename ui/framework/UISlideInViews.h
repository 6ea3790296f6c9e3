// UI framework: the one-line banner views (task, unlock, error, offer price, leaderboard tip) and
// the letters and rank views no banner uses; each binds its parts by name under its object.
#pragma once

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "ui/framework/UISlideIn.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UISlideInTaskHelper : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void SetupSlideInTask(const std::string& message);
  engine::Handle<engine::ui::Label> line1;

 protected:
  void OnCreated() override;
};

class UISlideInUnlock : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void SetupSlideInUnlock(const std::string& message);
  engine::Handle<engine::ui::Label> UnlockName;

 protected:
  void OnCreated() override;
};

class UISlideInErrorMessage : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void SetupErrorMessage(const std::string& message);
  engine::Handle<engine::ui::Label> messageLabel;

 protected:
  void OnCreated() override;
};

class UISlideInOfferPayoutHelper : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  // The text is shown as the price.
  void SetupSlideInOffer(const std::string& sum);
  engine::Handle<engine::ui::Label> _price;

 protected:
  void OnCreated() override;
};

class UISlideInTopRunTip : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void SetupSlideTopRunTip(const std::string& tip);
  engine::Handle<engine::ui::Label> _tipLabel;

 protected:
  void OnCreated() override;
};

// The daily letters' countdown; no banner of this kind is shown in this game.
class UISlideInLettersHelper : public UISlideIn {
 public:
  static constexpr int MINIMUM_SLIDE_IN_WIDTH = 155;
  static constexpr int NOTIFICATION_EDGE_MARGIN = 22;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  // The background grows with the timer text, never narrower than the minimum.
  void SetupLetters();
  engine::Handle<engine::ui::Label> _timerLabel;
  engine::Handle<engine::ui::Sprite> _slideInBackground;

 protected:
  void OnCreated() override;
};

// A rank banner; its set-up shows nothing.
class UISlideInRankHelper : public UISlideIn {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
  void SetupRankSlideIn(int rank);
  engine::Handle<engine::ui::Label> line2;
  engine::Handle<engine::ui::Label> romanNumber;
  engine::Handle<engine::ui::Sprite> medal;

 protected:
  void OnCreated() override;
};
