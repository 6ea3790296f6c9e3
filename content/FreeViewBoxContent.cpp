// The scene contract: the free-video box's objects and clips.
#include "content/FreeViewBoxContent.h"


#include "content/GameLayers.h"
#include "content/LookColours.h"
#include "core/Game.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Colliders.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/ui/Events.h"
#include "presentation/EffectHelpers.h"
#include "ui/screens/FreeViewBox.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Left of the menu's runner at the menu models' depth before the 3D menu camera, clear of the
// corner buttons.
const Vector3 kBoxPlace{-220, 120, 1017};
// Used for both the drawn bounds and the collider, so the area that takes a tap matches the box on
// screen.
const Vector3 kBoxSize{120, 120, 120};
constexpr float kFallSeconds = 0.8f;
// The box touches the ground a little before its fall clip ends.
constexpr float kLandingAt = 0.6f;
// The alert clip loops, so this is the length of one round, not of the whole alert.
constexpr float kAlertSeconds = 1.2f;

}  // namespace

// Sets up the menu camera for taps, then builds the box with its clips, dust and sound, and ties
// them to the controlling component last, when the parts it points to exist. The game may be null.
FreeViewBox& BuildFreeViewBox(SceneObject& menuLayer, engine::Camera& menuCamera, Game* game) {
  engine::ui::EventCamera& taps = menuCamera.object().AddComponent<engine::ui::EventCamera>();
  taps.setKind(engine::ui::EventCamera::Kind::World);
  // A mask with the single bit of layer 12, so taps through this camera look for that layer alone.
  // The box has to be on the same layer or it could not be tapped.
  taps.setEventMask(1u << gamelayers::GUI3D);

  SceneObject& box = SceneObject::Create("FreeViewBox", &menuLayer);
  box.setLayer(gamelayers::GUI3D);
  box.transform().setLocalPosition(kBoxPlace);
  auto& model = box.AddComponent<engine::MeshRenderer>();
  model.setLocalBounds(engine::Bounds({0, 0, 0}, kBoxSize));
  model.setSharedMaterial(lookcolours::Coloured("Menu", "FreeViewBox", lookcolours::kFreeViewBox));
  box.AddComponent<engine::BoxCollider>(kBoxSize);

  engine::Animation& animation = box.AddComponent<engine::Animation>();
  auto fall = engine::AnimationClip::Create(FreeViewBox::kFallClip, kFallSeconds);
  // The event names its handler as text, so the compiler will not notice if that method is
  // renamed.
  fall->AddEvent(engine::AnimationEvent(kLandingAt, "PlayParticleSystem"));
  animation.AddClip(fall);
  animation.AddClip(engine::AnimationClip::Create(FreeViewBox::kAlertClip, kAlertSeconds, engine::WrapMode::Loop));

  SceneObject& dust = SceneObject::Create("LandingDust", &box);
  // The menu camera draws only this layer, so dust left on another one would not show.
  dust.setLayer(gamelayers::GUI3D);
  dust.AddComponent<engine::ParticleSystem>();
  PaticlesHelper& particles = box.AddComponent<PaticlesHelper>();

  FreeViewBox& freeView = box.AddComponent<FreeViewBox>();
  freeView.wait = kFreeViewBoxWait;
  freeView.particlesHelp.reset(&particles);
  freeView.audioClip.Clip = engine::AudioClip::Create("FreeViewBoxLanding", 0.6f);
  freeView.game.reset(game);
  // The link runs both ways when there is a game; without one the box is still built and returned.
  if (game) game->box.reset(&freeView);
  return freeView;
}
