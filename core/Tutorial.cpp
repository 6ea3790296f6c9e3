// Run core: the tutorial zones: hints as toasts and an arrow before the camera, the board's
// permission, and the end of the tutorial in the profile and on the track.
#include "core/Tutorial.h"

#include "core/Character.h"
#include "core/Game.h"
#include "core/util/myTween.h"
#include "engine/Camera.h"
#include "engine/Colliders.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "profile/GameDataInfo.h"
#include "ui/framework/UISliderInController.h"
#include "world/Track.h"
#include "world/powerups/Helmet.h"

namespace {

constexpr const char* kRunnerName = "Character";
constexpr const char* kArrowName = "Arrow";
constexpr float kArrowSwing = 5;
const engine::Vector3 kArrowBase{0, 0, 20};
const engine::Vector3 kArrowAway{1000, 1000, 0};
const engine::Vector2 kArrowScroll{0, -0.035f};

void SetZoneCollider(engine::SceneObject& zone, bool on) {
  if (engine::Collider* collider = zone.GetComponent<engine::Collider>()) collider->setEnabled(on);
}

}  // namespace

void Tutorial::OnEnabled() {
  Game* g = Game::Instance();
  game.reset(g);
  helmet.reset(Helmet::Instance());
  if (g && !hasInited) {
    character.reset(g->Character());
    track.reset(Track::Instance());
    hasInited = true;
  }
}

void Tutorial::OnFrame() {
  // Once the tutorial is done, the zones have nothing left to watch.
  if (GameDataInfo::Instance().tutorialCompleted()) setEnabled(false);
}

void Tutorial::OnActivate() { SetZoneCollider(object(), true); }

void Tutorial::OnTriggerExit(engine::Collider& other) {
  const Character* runner = character.get();
  if (runner && runner->stopColliding) return;
  if (other.object().name() != kRunnerName) return;
  if (displayText)
    if (UISliderInController* toasts = UISliderInController::Instance()) toasts->QueueMessage(text);
  if (displayMesh) StartRoutine(ShowMesh());
  if (Helmet* board = helmet.get()) board->isAllowed = allowHelmet;
  if (endTutorial) {
    if (Track* t = track.get()) {
      t->setIsRunningOnTutorialTrack(false);
      t->tutorial = false;
    }
    GameDataInfo::Instance().tutorialCompleted(true);
  }
  // Each zone acts once per laying of its piece.
  SetZoneCollider(object(), false);
}

engine::SceneObject* Tutorial::Mesh() {
  if (!meshSearched) {
    meshSearched = true;
    if (engine::Camera* camera = engine::Camera::main())
      _mesh.reset(camera->object().FindDescendant(kArrowName));
  }
  return _mesh.get();
}

engine::Routine Tutorial::ShowMesh() {
  engine::SceneObject* arrow = Mesh();
  if (!arrow) co_return;
  arrow->transform().setLocalRotation(engine::Quaternion::AngleAxis(meshDir, engine::Vector3::Forward()) *
                                      engine::Quaternion::AngleAxis(180, engine::Vector3::Up()));
  arrow->SetActive(true);
  // Made before the yield: a temporary with a destructor inside a yield expression is not safe
  // with every compiler.
  engine::Routine tween = myTween::To(time, [this](float t) { PlaceArrow(t); });
  co_yield std::move(tween);
  if (engine::SceneObject* a = _mesh.get()) a->SetActive(false);
}

void Tutorial::PlaceArrow(float t) {
  engine::SceneObject* arrow = _mesh.get();
  if (!arrow) return;
  engine::Transform& tr = arrow->transform();
  const Game* g = game.get();
  if (g && !g->IsInGame.Value()) {
    tr.setLocalPosition(kArrowAway);
    return;
  }
  const engine::Vector3 up = tr.localRotation() * engine::Vector3::Up();
  tr.setLocalPosition(engine::Vector3::Lerp(kArrowBase - up * kArrowSwing, kArrowBase + up * kArrowSwing, t));
  if (engine::Renderer* renderer = arrow->GetComponent<engine::Renderer>())
    if (auto material = renderer->material())
      material->setMainTextureOffset(engine::Vector2::Lerp(engine::Vector2(0, 0), kArrowScroll, t));
}
