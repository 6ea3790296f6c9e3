// Presentation: the speed stripes and the sprint particles.
#include "presentation/SpeedStripes.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/util/myTween.h"
#include "world/powerups/Flypack.h"
#include "world/powerups/Helmet.h"
#include "world/powerups/SpringJump.h"

// Fades a private copy of the stripes' material between black and its original colour, and
// switches the sprint particles, in answer to game events. Creation prepares the copy and hides
// the stripes and particles; the start step subscribes to the event sources, and destruction
// unsubscribes. Stripe events go through Activate or Deactivate to Fade, whose routine writes
// every step with SetLevel. The level stored there is where the next fade begins, while the menu
// event bypasses fading and resets at once.
void SpeedStripes::OnCreated() {
  if (_OriginalMaterial) {
    // Colour changes go to this copy, so the shared original keeps its colour, which serves as
    // full strength.
    _material = engine::Material::CopyOf(*_OriginalMaterial);
    _originalColor = _OriginalMaterial->GetColor(ColorProperty);
  }
  SetLevel(0);
  for (const auto& handle : _renderes)
    if (engine::Renderer* renderer = handle.get()) {
      if (_material) renderer->setSharedMaterial(_material);
      renderer->setEnabled(false);
    }
  if (engine::SceneObject* group = sprint.get()) {
    std::vector<engine::ParticleSystem*> found;
    group->GetComponentsInChildren(found, true);
    // The list is rebuilt from the sprint group, replacing any entries it held before.
    _particles.clear();
    for (engine::ParticleSystem* p : found) _particles.emplace_back(p);
    group->SetActive(false);
  }
}

// The power-ups and the runner may stand later in the scene than the camera, so the stripes
// listen once everything has been created.
void SpeedStripes::OnStarted() {
  // Kept as handles so that OnDestroyed unsubscribes from the same objects; a source that is
  // absent is skipped in both places.
  flypack_.reset(Flypack::Instance());
  character_.reset(Character::Instance());
  springJump_.reset(SpringJump::Instance());
  game_.reset(Game::Instance());
  if (Flypack* f = flypack_.get()) {
    f->OnDeactivateTurboHeadstart.Add(this, &SpeedStripes::OnHeadstartEnding);
    f->OnStart.Add(this, &SpeedStripes::OnFlypackStart);
    f->OnStop.Add(this, &SpeedStripes::OnFlypackStop);
  }
  if (Character* c = character_.get()) {
    c->OnSprintStart.Add(this, &SpeedStripes::OnSprintStart);
    c->OnSprintEnd.Add(this, &SpeedStripes::OnSprintEnd);
  }
  if (SpringJump* s = springJump_.get()) {
    s->OnStart.Add(this, &SpeedStripes::OnSpringJumpStart);
    s->OnStop.Add(this, &SpeedStripes::OnSpringJumpStop);
  }
  if (Game* g = game_.get()) g->OnStageMenuSequence.Add(this, &SpeedStripes::OnMenuStage);
}

// Each Add in OnStarted has its Remove here; a listener left behind would lead an event to a
// destroyed component.
void SpeedStripes::OnDestroyed() {
  if (Flypack* f = flypack_.get()) {
    f->OnDeactivateTurboHeadstart.Remove(this, &SpeedStripes::OnHeadstartEnding);
    f->OnStart.Remove(this, &SpeedStripes::OnFlypackStart);
    f->OnStop.Remove(this, &SpeedStripes::OnFlypackStop);
  }
  if (Character* c = character_.get()) {
    c->OnSprintStart.Remove(this, &SpeedStripes::OnSprintStart);
    c->OnSprintEnd.Remove(this, &SpeedStripes::OnSprintEnd);
  }
  if (SpringJump* s = springJump_.get()) {
    s->OnStart.Remove(this, &SpeedStripes::OnSpringJumpStart);
    s->OnStop.Remove(this, &SpeedStripes::OnSpringJumpStop);
  }
  if (Game* g = game_.get()) g->OnStageMenuSequence.Remove(this, &SpeedStripes::OnMenuStage);
}

void SpeedStripes::Activate(float duration) { Fade(1, duration < 0 ? _fadeInTime : duration); }

void SpeedStripes::Deactivate(float duration) {
  // The headstart asks every frame of its last tenth; one fade-out is enough, and stripes that
  // are out stay out.
  if (fadingOut() || (!fade_.IsRunning() && level_ <= 0)) return;
  Fade(0, duration < 0 ? _fadeInTime : duration);
}

// The fade has to stop before the level is cleared, or its next step would write a strength again
// and leave the stripes' state wrong.
void SpeedStripes::Reset() {
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_ = {};
  target_ = 0;
  SetLevel(0);
  EnableRenderers(false);
}

void SpeedStripes::Fade(float target, float duration) {
  if (fade_.IsRunning()) StopRoutine(fade_);
  target_ = target;
  // Renderers go on before a fade-in starts but go off only at the last step of a fade-out, so
  // both fades can be seen.
  if (target > 0) EnableRenderers(true);
  const float from = level_;
  // The start level is captured once, because SetLevel changes level_ at every step. Fading from
  // 0.4 to 0, t = 0.5 gives 0.2. The duration is the same however short the distance.
  fade_ = StartRoutine(myTween::To(duration, [this, from, target](float t) {
    SetLevel(from + (target - from) * t);
    if (t >= 1 && target <= 0) EnableRenderers(false);
  }));
}

// The level is recorded even without a material, since Fade and Deactivate decide by it.
void SpeedStripes::SetLevel(float level) {
  level_ = level;
  if (_material) _material->SetColor(ColorProperty, engine::Color::Lerp(engine::Color::Black(), _originalColor, level));
}

void SpeedStripes::EnableRenderers(bool enabled) {
  for (const auto& handle : _renderes)
    if (engine::Renderer* renderer = handle.get()) renderer->setEnabled(enabled);
}

bool SpeedStripes::SpeedBoardActive() const {
  const Helmet* board = Helmet::Instance();
  return board && board->isActive && (board->IsSpeedHelm() || board->IsHighSpeedHelm());
}

bool SpeedStripes::HighSpeedBoardActive() const {
  const Helmet* board = Helmet::Instance();
  return board && board->isActive && board->IsHighSpeedHelm();
}

// Only a headstart brings the stripes in; an ordinary flight fades them out, even those of a speed
// board, until OnFlypackStop.
void SpeedStripes::OnFlypackStart(bool isHeadStart) {
  if (isHeadStart)
    Activate(_fadeInTime);
  else
    Deactivate(_fadeInTime);
}

void SpeedStripes::OnFlypackStop() {
  if (SpeedBoardActive())
    Activate(_fadeInTime);
  else
    Deactivate(_fadeInTime);
}

// With a high-speed board the stripes stay on through the end of the headstart. With a plain speed
// board they begin to fade here, and OnFlypackStop fades them in again.
void SpeedStripes::OnHeadstartEnding() {
  if (!HighSpeedBoardActive()) Deactivate(_fadeInTime);
}

// Without a speed board the jump leaves the stripes as they are, so it cannot cut short a fade
// begun by another event.
void SpeedStripes::OnSpringJumpStart() {
  if (SpeedBoardActive()) Deactivate(SpringJumpFadeTime);
}

void SpeedStripes::OnSpringJumpStop() {
  if (SpeedBoardActive()) Activate(SpringJumpFadeTime);
}

void SpeedStripes::OnSprintStart() {
  if (engine::SceneObject* group = sprint.get()) group->SetActive(true);
  for (const auto& handle : _particles)
    if (engine::ParticleSystem* p = handle.get()) p->Play();
}

// Reverses the order of OnSprintStart: the systems stop while their group is still active, then
// the group goes off.
void SpeedStripes::OnSprintEnd() {
  for (const auto& handle : _particles)
    if (engine::ParticleSystem* p = handle.get()) p->Stop();
  if (engine::SceneObject* group = sprint.get()) group->SetActive(false);
}
