// The scene contract: the menu model controller's objects and clips, and the menus' runner model.
#include "content/MenuModelContent.h"

#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "engine/Animation.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "presentation/AvatarAnimations.h"
#include "presentation/AvatarEyeAnimation.h"
#include "presentation/CharacterCustomization.h"
#include "presentation/CustomizeControl.h"
#include "ui/menus/UIModelController.h"

namespace {

using engine::AnimationClip;
using engine::SceneObject;
using engine::WrapMode;

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, WrapMode wrap = WrapMode::Once) {
  return AnimationClip::Create(name, length, wrap);
}

// Each name becomes one clip in AddMenuIdles, so adding a name is enough to add an idle. All the
// clips of one table share a length: by default three idles of 2.5 s and two popup idles of 2 s.
constexpr const char* kIdleClips[] = {"MenuIdle_look01", "MenuIdle_stretch02", "MenuIdle_wave03"};
constexpr const char* kPopupIdleClips[] = {"PopupIdle_cheer01", "PopupIdle_jump02"};
constexpr const char* kBragClips[] = {"HighScore_brag01", "HighScore_brag02", "HighScore_brag03",
                                      "HighScore_brag04"};
constexpr const char* kRaceConclusionClip = "Race_conclusion";
constexpr const char* kRaceIdleClip = "Race_idle";

// The anchors stand this far before the 3D menu camera: the UI root's height less the scalers'
// default delta, so a model of the poses' scale fills a fair part of the screen.
constexpr float kAnchorDepth = 1017;

// Works on one outfit's body and adds its components without looking for existing ones, so it must
// run once per body; a second call would stack another blink and another set of idles.
void AddMenuIdles(CustomizeControl& set, engine::SkinnedMeshRenderer& body, const MenuModelClipLengths& lengths) {
  SceneObject& bodyObject = body.object();
  // The blink: a closed-eyes mesh over the face, hidden between blinks.
  engine::MeshRenderer& eyes = SceneObject::Create("ClosedEyes", &bodyObject).AddComponent<engine::MeshRenderer>();
  // The renderer is switched off, not its object, so the child stays active while unseen.
  eyes.setEnabled(false);
  AvatarEyeAnimation& blink = bodyObject.AddComponent<AvatarEyeAnimation>();
  blink.closedEyes.reset(&eyes);
  // The outfit's tint reaches the closed eyes too.
  set.eyeAnima.reset(&blink);
  AvatarAnimations& idles = bodyObject.AddComponent<AvatarAnimations>();
  idles.Breath = Clip("MenuIdle_breath", lengths.breath);
  for (const char* name : kIdleClips) idles.Idles.push_back(Clip(name, lengths.idle));
  for (const char* name : kPopupIdleClips) idles.IdlesPopup.push_back(Clip(name, lengths.popupIdle));
}

// The layer is set on the anchor itself as well as on the holder, and the depth is measured from
// the holder. The three anchors therefore share one spot and differ only in which field of the
// controller refers to them.
SceneObject& Anchor(SceneObject& parent, const char* name) {
  SceneObject& anchor = SceneObject::Create(name, &parent);
  anchor.setLayer(gamelayers::GUI3D);
  anchor.transform().setLocalPosition({0, 0, kAnchorDepth});
  return anchor;
}

}  // namespace

void RegisterMenuRunnerModel(engine::ResourceStore& resources, const RunnerClipLengths& clips,
                             const MenuModelClipLengths& menuClips) {
  // The builder is stored and may run long after this call, so both length sets are captured by
  // value. A reference would dangle, for instance to the temporary made for the default
  // `menuClips`.
  resources.RegisterTemplate(kMenuRunnerModelTemplate, [clips, menuClips](SceneObject& root) {
    // Must come before the lookup below, which searches the root for the outfits; a model without
    // them is left as a plain runner, with no menu idles.
    BuildRunnerModel(root, clips);
    const CharacterCustomization* outfits = root.GetComponent<CharacterCustomization>();
    if (!outfits) return;
    // An entry whose set or body is empty is skipped. The sets from BuildOutfitSets give nine
    // bodies, each with its own blink and idles; their skin variants get none.
    for (const CharacterCustomization::CustomControl& entry : outfits->Customs)
      if (CustomizeControl* set = entry.customSets.get())
        if (engine::SkinnedMeshRenderer* body = set->body.get()) AddMenuIdles(*set, *body, menuClips);
  });
}

UIModelController& BuildMenuModelController(SceneObject& menuLayer, const MenuModelClipLengths& menuClips) {
  SceneObject& holder = SceneObject::Create("UIModelController", &menuLayer);
  holder.setLayer(gamelayers::GUI3D);
  UIModelController& models = holder.AddComponent<UIModelController>();
  models.characterAnchor.reset(&Anchor(holder, "CharacterAnchor"));
  models.gameOverAnchor.reset(&Anchor(holder, "GameOverAnchor"));
  models.celebrationPopupAnchor.reset(&Anchor(holder, "CelebrationPopupAnchor"));
  // Only the template's name is kept here, so RegisterMenuRunnerModel has to have run before a
  // model is created from it.
  models.ModelPrefab = kMenuRunnerModelTemplate;
  for (const char* name : kBragClips) models.highScoreClips.push_back(Clip(name, menuClips.brag));
  models.raceConculationClip = Clip(kRaceConclusionClip, menuClips.raceConclusion);
  // Loops so the pose can be held for any time, while the conclusion clip above keeps the default
  // and plays once.
  models.raceIdleClip = Clip(kRaceIdleClip, menuClips.raceIdle, WrapMode::Loop);
  return models;
}
