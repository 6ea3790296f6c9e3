// The scene contract: the runner effects template and the board preview entries.
#include "content/RunnerEffectsContent.h"

#include <string>

#include "content/PickupContent.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/CharacterRenderingEffects.h"
#include "presentation/HelmetModelPreviewFactory.h"
#include "presentation/ParticleFollow.h"

namespace {

using engine::SceneObject;

// Still until an effect starts it.
engine::ParticleSystem& Particles(SceneObject& parent, const char* name, float rate) {
  // The system gets a child object of its own, so a caller can move it by its transform without
  // shifting the parent, as the snow does below.
  engine::ParticleSystem& system = SceneObject::Create(name, &parent).AddComponent<engine::ParticleSystem>();
  system.setPlayOnCreation(false);
  system.setEmissionRate(rate);
  // One second is only the starting value. A caller that needs longer sets it again after this
  // call, as the snow does with 4.
  system.setStartLifetime(1);
  return system;
}

// The group object emits nothing itself. Both sides run at the full rate, so 30 here means 60 for
// the pair.
SceneObject& ParticleGroup(SceneObject& root, const char* name, float rate) {
  SceneObject& group = SceneObject::Create(name, &root);
  Particles(group, "Left", rate);
  Particles(group, "Right", rate);
  return group;
}

// Fills the root it is given: the effects component goes on first, then each effect is built
// beneath the root and linked into the component's fields.
void BuildRunnerEffects(SceneObject& root) {
  CharacterRenderingEffects& effects = root.AddComponent<CharacterRenderingEffects>();

  SceneObject& stars = SceneObject::Create("StumbleStars", &root);
  engine::Animation& spin = stars.AddComponent<engine::Animation>();
  // The clip is added under the shared constant because the runner renderers play it by that name;
  // a different name here would leave them asking for a clip the animation lacks.
  spin.AddClip(engine::AnimationClip::Create(kStunStarsClip, 1.0f, engine::WrapMode::Loop));
  effects.stumbleAnim.reset(&spin);
  effects.dizzinessClip.Clip = engine::AudioClip::Create("Dizziness", 1.2f);

  effects.speedup.reset(&ParticleGroup(root, "Speedup", 30));
  effects.sprint.reset(&ParticleGroup(root, "Sprint", 60));

  // The exhaust under the jet pack; the flame trails the pack's thruster sideways.
  SceneObject& exhaust = SceneObject::Create("FlypackExhaust", &root);
  Particles(exhaust, "Smoke", 40);
  // The flame made next is a child of this object, so it hangs under an exhaust that is already
  // inactive.
  exhaust.SetActive(false);
  effects.flypack.reset(&exhaust);
  SceneObject& flame = SceneObject::Create("FlypackThruster", &exhaust);
  Particles(flame, "Flame", 80);
  ParticleFollow& follower = flame.AddComponent<ParticleFollow>();
  follower.TweenTime = 0.08f;
  // The component keeps the follower here, while the field above keeps the exhaust as a whole
  // object.
  effects.flypackThruster.reset(&follower);

  // Snow falls ahead of the runner, high enough to drift into view.
  effects._showSnow = true;
  effects._zOffset = 40;
  engine::ParticleSystem& snow = Particles(root, "Snow", 200);
  snow.transform().setPosition({0, 40, 0});
  // Has to follow the Particles call, which sets 1. At a rate of 200 and a life of 4 about 800
  // flakes are alive at once; the lighter system holds about 240.
  snow.setStartLifetime(4);
  effects._snow.reset(&snow);
  engine::ParticleSystem& lightSnow = Particles(root, "SnowLow", 60);
  lightSnow.transform().setPosition({0, 40, 0});
  lightSnow.setStartLifetime(4);
  effects._snowLow.reset(&lightSnow);

  SceneObject& sky = SceneObject::Create("Stars", &root);
  sky.transform().setPosition({0, 120, 300});
  // The object is still made and linked, so the reference is set even though the stars start
  // hidden.
  effects._showStars = false;
  effects._stars.reset(&sky);
}

// The boards' menu pose: turned to show their deck, a little above the list's line.
const engine::Vector3 kBoardMenuEuler{20, 150, 0};
constexpr float kBoardMenuHeight = 2;
constexpr float kJumpOnSeconds = 0.6f;
constexpr float kRideSeconds = 0.8f;

}  // namespace

void RegisterRunnerEffects(engine::ResourceStore& resources) {
  resources.RegisterTemplate(kRunnerEffectsTemplate, BuildRunnerEffects);
}

// Each call makes a new factory object with its own list and does not look for an earlier one, so
// a second call gives a second factory.
HelmetModelPreviewFactory& BuildHelmetPreviews() {
  HelmetModelPreviewFactory& previews =
      SceneObject::Create("HelmetModelPreviewFactory").AddComponent<HelmetModelPreviewFactory>();
  const auto jumpOn = engine::AnimationClip::Create("helmetPreview_hangtime", kJumpOnSeconds, engine::WrapMode::Once);
  const auto ride = engine::AnimationClip::Create("helmetPreview_run", kRideSeconds, engine::WrapMode::Loop);
  for (const Helmet::HelmetSelection& board : HelmetSelections()) {
    HelmetModelPreviewFactory::HelmetModelMenuData entry;
    // The board table names each model after its template.
    const std::size_t slash = board.helmetTemplate.find_last_of('/');
    // The name is what follows the last slash: "Boards/Alpha" gives "Alpha", and a template
    // without a slash keeps its whole text. The full path still goes into helmetPrefab.
    entry.name = slash == std::string::npos ? board.helmetTemplate : board.helmetTemplate.substr(slash + 1);
    entry.eulerAngles = kBoardMenuEuler;
    entry.menuYPos = kBoardMenuHeight;
    entry.hangtimeClip = jumpOn;
    entry.runClip = ride;
    entry.helmetPrefab = board.helmetTemplate;
    previews.helmets.push_back(std::move(entry));
  }
  return previews;
}
