// UI framework: the floating text's glide and fade,
// one step per frame of game time.
#include "ui/framework/ScrollingTextLabel.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

void ScrollingTextLabel::OnEnabled() {
  if (engine::ui::Label* shown = label.get()) {
    shown->setEnabled(false);
    _labelTransform.reset(&shown->object());
    _labelBaseColor = shown->color();
  }
  // A scroll cut short by a deactivation still ends with its object.
  if (_destroyOnDisable) engine::Destroy(object());
}

void ScrollingTextLabel::OnDisabled() { _isScrolling = false; }

void ScrollingTextLabel::StartScrolling(const std::string& text, engine::Vector3 startLocalPos,
                                        engine::Vector3 endLocalPos, float duration, float fadeOutDuration,
                                        bool destroyWhenDone) {
  if (duration <= 0) {
    engine::Log::Error("Duration must be > 0", &object());
    return;
  }
  if (_isScrolling) return;
  StartRoutine(Scroll(text, startLocalPos, endLocalPos, duration, fadeOutDuration, destroyWhenDone));
}

engine::Routine ScrollingTextLabel::Scroll(std::string text, engine::Vector3 start, engine::Vector3 end,
                                           float duration, float fadeOutDuration, bool destroyWhenDone) {
  if (_isScrolling) co_return;
  _isScrolling = true;
  _destroyOnDisable = destroyWhenDone;
  const float fadeStart = engine::math::Clamp01((duration - fadeOutDuration) / duration);
  // Without a fade (it would begin and end at the last step) the text is gone when it arrives.
  const float fadeLength = 1 - fadeStart;
  engine::ui::Label* shown = label.get();
  if (shown) {
    shown->setEnabled(true);
    shown->setText(text);
    shown->setColor(_labelBaseColor);
  }
  start.z = -1;
  end.z = -1;
  float t = 0;
  do {
    t = engine::math::Clamp01(t + engine::Time::deltaTime() / duration);
    if ((shown = label.get())) {
      shown->transform().setLocalPosition(engine::Vector3::LerpUnclamped(start, end, t));
      if (t >= fadeStart) {
        const float faded = fadeLength > 0 ? (t - fadeStart) / fadeLength : 1.0f;
        shown->setAlpha(_labelBaseColor.a * (1 - faded));
      }
    }
    co_yield nullptr;
  } while (t < 1);
  if ((shown = label.get())) shown->setEnabled(false);
  _isScrolling = false;
  if (destroyWhenDone) engine::Destroy(object());
}
