// UI framework: a short floating text ("+1"): a label glides from a start to an end position,
// fades out over the last part of the way, then hides or takes its object with it.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

class ScrollingTextLabel : public engine::Component {
 public:
  ScrollingTextLabel() = default;
  ScrollingTextLabel(const ScrollingTextLabel&) = default;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

  // Ignored while a scroll runs; a duration of 0 or less is an error. The fade takes the last
  // `fadeOutDuration` seconds of the way.
  void StartScrolling(const std::string& text, engine::Vector3 startLocalPos, engine::Vector3 endLocalPos,
                      float duration, float fadeOutDuration, bool destroyWhenDone);

  bool _destroyOnDisable = false;
  bool _isScrolling = false;
  engine::Color _labelBaseColor = engine::Color::White();
  engine::Handle<engine::SceneObject> _labelTransform;
  engine::Handle<engine::ui::Label> label;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Routine Scroll(std::string text, engine::Vector3 start, engine::Vector3 end, float duration,
                         float fadeOutDuration, bool destroyWhenDone);
};
