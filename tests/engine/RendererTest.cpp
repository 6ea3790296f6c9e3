// Rendering: renderers' visibility notices from the cameras' frusta, their materials, meshes and
// skinned bones, and a steady frame of many renderers that allocates nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSystem.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "support/AllocationCounter.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Hears the visibility notices of its object.
struct VisibilityProbe : Component {
  // Running totals, not the current state, so a repeated or missing notice shows up as a wrong
  // count.
  int visible = 0;
  int invisible = 0;
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

// Builds small scenes of cameras and mesh renderers, advances them with Step, and compares what
// each renderer reports with the notices its probe has counted. Visibility is worked out against
// the cameras during a step, so the tests step between making a change and looking at its effect.
// Bounds, bones and materials are read straight after a change, without a step.
class RendererTest : public testsupport::RuntimeTest {
 protected:
  // A camera at the origin looking along +z.
  Camera& MakeCamera(const Vector3& position = {}, const char* name = "Camera") {
    SceneObject& o = SceneObject::Create(name);
    o.transform().setPosition(position);
    return o.AddComponent<Camera>();
  }
  // Plain pointers into the scene that own nothing. They must not be used once the object is
  // destroyed.
  struct Thing {
    SceneObject* object;
    MeshRenderer* renderer;
    VisibilityProbe* probe;
  };
  // With no mesh set, the renderer's bounds are a unit box around the position, reaching 0.5 each
  // way. The distances in the tests count on this: a thing at z 30.4 begins at 29.9.
  Thing MakeThing(const Vector3& position, int layer = 0) {
    SceneObject& o = SceneObject::Create("Thing");
    o.setLayer(layer);
    o.transform().setPosition(position);
    auto& probe = o.AddComponent<VisibilityProbe>();
    auto& r = o.AddComponent<MeshRenderer>();
    return {&o, &r, &probe};
  }
};

TEST_F(RendererTest, EnteringAndLeavingTheViewGivesOneNoticeEach) {
  MakeCamera();
  Thing t = MakeThing({0, 0, 10});
  EXPECT_FALSE(t.renderer->isVisible());
  Step();
  EXPECT_TRUE(t.renderer->isVisible());
  EXPECT_EQ(t.probe->visible, 1);
  Step(3);
  EXPECT_EQ(t.probe->visible, 1);  // no repeat while it stays in view
  struct Case {
    Vector3 position;
    bool seen;
  };
  // The box at x 3.6 spans 3.1 to 4.1, and the one at z 0.1 spans -0.4 to 0.6, on both sides of
  // the camera.
  const Case cases[] = {
      {{0, 0, -10}, false},   // behind
      {{0, 0, 500}, true},    // far ahead, inside the far plane
      {{0, 0, 1200}, false},  // beyond the far plane (1000)
      {{100, 0, 10}, false},  // off to the side
      {{3.6f, 0, 10}, true},  // its centre is outside, its box reaches in
      {{0, 0, 0.1f}, true},   // overlapping the near plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y << "," << c.position.z);
    t.object->transform().setPosition(c.position);
    Step();
    EXPECT_EQ(t.renderer->isVisible(), c.seen);
  }
  // One object goes through the cases in order, so the totals depend on that order. It starts in
  // view (1), leaves, returns at 500 (2), leaves at 1200, stays out at the side, returns at 3.6
  // (3) and stays in for the last.
  EXPECT_EQ(t.probe->visible, 3);
  EXPECT_EQ(t.probe->invisible, 2);
}

TEST_F(RendererTest, WithoutCamerasNothingIsVisible) {
  Thing t = MakeThing({0, 0, 10});
  Step();
  EXPECT_FALSE(t.renderer->isVisible());
  Camera& cam = MakeCamera();
  Step();
  EXPECT_TRUE(t.renderer->isVisible());
  cam.setEnabled(false);
  Step();
  EXPECT_FALSE(t.renderer->isVisible());
  // The first step, with no camera, sent nothing because the renderer had never been in view. The
  // one notice comes from switching the camera off.
  EXPECT_EQ(t.probe->invisible, 1);
}

TEST_F(RendererTest, DisabledRendererOrInactiveObjectIsInvisible) {
  MakeCamera();
  Thing t = MakeThing({0, 0, 10});
  Step();
  t.renderer->setEnabled(false);
  Step();
  EXPECT_FALSE(t.renderer->isVisible());
  EXPECT_EQ(t.probe->invisible, 1);
  t.renderer->setEnabled(true);
  Step();
  // Coming back after being disabled counts as a new entry into view, so the total goes from 1 to
  // 2.
  EXPECT_EQ(t.probe->visible, 2);
  // A pooled object put away hears that it went out of sight, and comes back in sight when shown.
  t.object->SetActive(false);
  Step();
  EXPECT_EQ(t.probe->invisible, 2);
  t.object->SetActive(true);
  Step();
  EXPECT_EQ(t.probe->visible, 3);
}

TEST_F(RendererTest, NoticesReachDisabledComponentsAndEveryComponentOfTheObject) {
  MakeCamera();
  Thing t = MakeThing({0, 0, 10});
  auto& second = t.object->AddComponent<VisibilityProbe>();
  // Disabled before the first step, so the notice counted below can only have come while it was
  // disabled.
  t.probe->setEnabled(false);
  Step();
  EXPECT_EQ(t.probe->visible, 1);
  EXPECT_EQ(second.visible, 1);
}

// Leaves the scene when it goes out of sight, and puts a new renderer in view when it comes in.
struct Spawner : Component {
  // Also the guard that keeps a second entry into view from spawning again.
  SceneObject* spawned = nullptr;
  void OnBecameVisible() override {
    if (spawned) return;
    spawned = &SceneObject::Create("Spawned");
    spawned->transform().setPosition({0, 0, 12});
    // Adds a renderer while notices are being handed out, which would break a walk over a list
    // that cannot grow in the meantime.
    spawned->AddComponent<MeshRenderer>();
  }
  // Destroys the very object whose notice is being delivered, so delivery must cope with its
  // receiver going away.
  void OnBecameInvisible() override { Destroy(object()); }
};

TEST_F(RendererTest, NoticesMayAddRenderersAndDestroyTheirObject) {
  MakeCamera();
  Thing t = MakeThing({0, 0, 10});
  auto& spawner = t.object->AddComponent<Spawner>();
  Step();
  ASSERT_NE(spawner.spawned, nullptr);
  auto* spawnedRenderer = spawner.spawned->GetComponent<MeshRenderer>();
  // The spawned renderer gets a full step of its own before it is asked, so the test does not
  // depend on it being seen in the step that made it.
  Step();
  EXPECT_TRUE(spawnedRenderer->isVisible());
  // The handle reads as empty once the object is destroyed, which the raw pointers in t cannot
  // show.
  const Handle<SceneObject> gone(t.object);
  t.object->transform().setPosition({0, 0, -50});
  Step();
  EXPECT_FALSE(gone);
  Step();
  // The thing's own renderer has been removed with its object, leaving just the spawned one.
  EXPECT_EQ(Rendering().rendererCount(), 1u);
}

// Renderers nobody listens to are not tested each frame; one that gains a listener, or is asked,
// answers as if it had been tested all along, and its listener hears the changes from then on.
TEST_F(RendererTest, ARendererHeardOrAskedLateAnswersAsIfTestedAllAlong) {
  MakeCamera();
  SceneObject& quiet = SceneObject::Create("quiet");
  quiet.transform().setPosition({0, 0, 10});
  MeshRenderer& unheard = quiet.AddComponent<MeshRenderer>();
  SceneObject& asked = SceneObject::Create("asked");
  asked.transform().setPosition({0, 0, 20});
  MeshRenderer& askedRenderer = asked.AddComponent<MeshRenderer>();
  // Taken after both renderers exist, so the later difference counts those that joined the tested
  // set by being heard or asked.
  const std::size_t tested = Rendering().testedRendererCount();
  Step(3);
  EXPECT_EQ(Rendering().testedRendererCount(), tested);

  EXPECT_TRUE(askedRenderer.isVisible());
  auto& probe = quiet.AddComponent<VisibilityProbe>();
  EXPECT_TRUE(unheard.isVisible());
  // One joined by being asked and one by gaining a listener. The second was asked as well, yet
  // counts once.
  EXPECT_EQ(Rendering().testedRendererCount(), tested + 2);
  Step();
  EXPECT_EQ(probe.visible, 0);  // it was in view already: nothing changed
  quiet.transform().setPosition({0, 0, -50});
  asked.transform().setPosition({0, 0, -50});
  Step();
  EXPECT_EQ(probe.invisible, 1);
  EXPECT_FALSE(askedRenderer.isVisible());
}

TEST_F(RendererTest, LayerCullDistanceAndCullingMaskHideRenderers) {
  Camera& cam = MakeCamera();
  // A zero entry leaves its layer at the far plane, so only layer 5 is cut, at 30.
  std::array<float, 32> distances{};
  distances[5] = 30;
  cam.setLayerCullDistances(distances);
  Thing near5 = MakeThing({0, 0, 20}, 5);
  Thing far5 = MakeThing({0, 0, 50}, 5);
  Thing far0 = MakeThing({0, 0, 50}, 0);
  Thing edge5 = MakeThing({0, 0, 30.4f}, 5);  // its box starts before 30
  Step();
  EXPECT_TRUE(near5.renderer->isVisible());
  EXPECT_FALSE(far5.renderer->isVisible());
  EXPECT_TRUE(far0.renderer->isVisible());
  EXPECT_TRUE(edge5.renderer->isVisible());
  distances[5] = 0;  // back to the far plane
  cam.setLayerCullDistances(distances);
  Step();
  EXPECT_TRUE(far5.renderer->isVisible());
  // Layer n is bit n of the mask, so this clears layer 5 and keeps the rest. The near thing is
  // within every distance limit by now, so only the mask can hide it.
  cam.setCullingMask(~(1u << 5));
  Step();
  EXPECT_FALSE(near5.renderer->isVisible());
  EXPECT_TRUE(far0.renderer->isVisible());
}

TEST_F(RendererTest, ASecondCameraKeepsARendererVisible) {
  Camera& front = MakeCamera({0, 0, 0}, "Front");
  SceneObject& backObject = SceneObject::Create("Back");
  backObject.transform().setPosition({0, 0, 40});
  // Half a turn at z 40 makes this camera look back along -z, so both cameras have the thing at z
  // 20 in view.
  backObject.transform().setEulerAngles({0, 180, 0});
  Camera& back = backObject.AddComponent<Camera>();
  Thing t = MakeThing({0, 0, 20});
  Step();
  front.setEnabled(false);
  Step();
  EXPECT_TRUE(t.renderer->isVisible());
  // A renderer is visible while at least one camera sees it, so losing one of two sends no notice.
  EXPECT_EQ(t.probe->invisible, 0);
  back.setEnabled(false);
  Step();
  EXPECT_FALSE(t.renderer->isVisible());
}

TEST_F(RendererTest, BoundsFollowTheMeshAndTheTransform) {
  MakeCamera();
  Thing t = MakeThing({10, 0, 10});
  t.object->transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(t.renderer->bounds().Size(), Vector3(2, 2, 2));  // the unit box, scaled
  // The second argument of Bounds is the full size, not half of it: 4 by 1 by 1 at scale 2 gives
  // the 8 by 2 by 2 expected below.
  auto mesh = Mesh::Create("Long", Bounds({0, 0, 0}, {4, 1, 1}));
  t.object->AddComponent<MeshFilter>().setSharedMesh(mesh);
  EXPECT_EQ(t.renderer->bounds().Size(), Vector3(8, 2, 2));
  // A mesh grown in place is seen by every user of it.
  mesh->setVertices({{-5, 0, 0}, {5, 1, 1}});
  mesh->RecalculateBounds();
  // The two vertices span 10 by 1 by 1, which the scale doubles.
  EXPECT_EQ(t.renderer->bounds().Size(), Vector3(20, 2, 2));
  // A quarter turn about y swaps the x and z extents, so the length of 20 moves to z. The rotation
  // brings small rounding errors, hence the tolerances.
  t.object->transform().setEulerAngles({0, 90, 0});
  const Vector3 turned = t.renderer->bounds().Size();
  EXPECT_NEAR(turned.x, 2, 1e-3f);
  EXPECT_NEAR(turned.z, 20, 1e-3f);
  // Bounds set on the renderer win over the mesh's: a unit box at scale 2 gives 2 along z, where
  // the mesh would still give 20.
  t.renderer->setLocalBounds(Bounds({}, {1, 1, 1}));
  EXPECT_NEAR(t.renderer->bounds().Size().z, 2, 1e-3f);
}

TEST_F(RendererTest, SkinnedBoundsAreInTheRootBoneSpaceAndBonesReadNoneWhenGone) {
  SceneObject& model = SceneObject::Create("Model");
  SceneObject& pelvis = SceneObject::Create("Bip001 Pelvis", &model);
  SceneObject& hand = SceneObject::Create("Hand", &pelvis);
  pelvis.transform().setLocalPosition({0, 1, 0});
  auto& skin = model.AddComponent<SkinnedMeshRenderer>();
  skin.setSharedMesh(Mesh::Create("Body", Bounds({0, 0, 0}, {1, 2, 1})));
  skin.setBones({&pelvis.transform(), &hand.transform()});
  skin.setRootBone(&pelvis.transform());
  EXPECT_EQ(skin.sharedMesh()->name(), "Body");
  // The mesh box is centred on the origin and the pelvis sits one unit up. Placed by the model's
  // transform instead, the centre would be at 0.
  EXPECT_EQ(skin.bounds().center, Vector3(0, 1, 0));
  EXPECT_EQ(skin.bones(), (std::vector<Transform*>{&pelvis.transform(), &hand.transform()}));
  DestroyImmediate(hand);
  // The destroyed bone keeps its slot and reads as null, so the list does not close up and shift
  // the indices of other bones.
  EXPECT_EQ(skin.boneCount(), 2u);
  EXPECT_EQ(skin.bone(1), nullptr);
  EXPECT_EQ(skin.rootBone(), &pelvis.transform());
}

TEST_F(RendererTest, FirstMaterialAccessMakesThisRendererItsOwnCopy) {
  auto shared = Material::Create("Unlit", "Coin");
  shared->SetColor("_MainColor", {1, 0.5f, 0, 1});
  Thing a = MakeThing({0, 0, 10});
  Thing b = MakeThing({0, 0, 10});
  a.renderer->setSharedMaterial(shared);
  b.renderer->setSharedMaterial(shared);

  // The first call copies the material and puts the copy in the renderer's slot, so sharedMaterial
  // returns the copy too from then on.
  auto mine = a.renderer->material();
  ASSERT_NE(mine, nullptr);
  EXPECT_NE(mine, shared);
  EXPECT_EQ(mine->name(), "Coin (Instance)");
  EXPECT_EQ(mine->shader(), "Unlit");
  EXPECT_EQ(mine->GetColor("_MainColor"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(a.renderer->material(), mine);  // once only
  EXPECT_EQ(a.renderer->sharedMaterial(), mine);
  // Changing the copy must not reach the shared material, which the other renderer still uses.
  mine->SetColor("_MainColor", Color::White());
  EXPECT_EQ(shared->GetColor("_MainColor"), Color(1, 0.5f, 0, 1));
  EXPECT_EQ(b.renderer->sharedMaterial(), shared);

  // A newly set material is shared again until the next access.
  a.renderer->setMaterial(shared);
  EXPECT_EQ(a.renderer->sharedMaterial(), shared);
  EXPECT_NE(a.renderer->material(), shared);

  auto other = Material::Create("Unlit", "Glow");
  // The empty slot in the middle checks that copying leaves it null and keeps the others in place.
  b.renderer->setSharedMaterials({shared, nullptr, other});
  auto all = b.renderer->materials();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->name(), "Coin (Instance)");
  EXPECT_EQ(all[1], nullptr);
  EXPECT_EQ(all[2]->name(), "Glow (Instance)");
  // A second call has to return the same copies, not make new ones.
  EXPECT_EQ(b.renderer->materials(), all);
  EXPECT_EQ(b.renderer->sharedMaterials()[2], all[2]);

  Thing none = MakeThing({0, 0, 10});
  EXPECT_EQ(none.renderer->material(), nullptr);
}

TEST_F(RendererTest, ACopiedObjectSharesTheInstanceUntilItMakesItsOwn) {
  Thing t = MakeThing({0, 0, 10});
  t.renderer->setSharedMaterial(Material::Create("Unlit", "Wall"));
  auto instance = t.renderer->material();
  SceneObject& copy = Resources::Copy(*t.object);
  auto* r = copy.GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  // The new object starts with the very instance the original made for itself, and its own first
  // access then splits the two.
  EXPECT_EQ(r->sharedMaterial(), instance);
  EXPECT_NE(r->material(), instance);
  MakeCamera();
  Step();
  // The copy has no listener, so this also covers a renderer that is visible only because it was
  // asked.
  EXPECT_TRUE(r->isVisible());
  EXPECT_EQ(copy.GetComponent<VisibilityProbe>(), nullptr);  // the probe has no copy
}

TEST_F(RendererTest, ASteadyFrameOfManyRenderersAllocatesNothing) {
  MakeCamera({0, 0, 0}, "Main");
  SceneObject& side = SceneObject::Create("Side");
  side.transform().setEulerAngles({0, 90, 0});
  side.AddComponent<Camera>();
  std::vector<Thing> things;
  // Spreads the things over x -25 to 24, z 0 to 499 and eight layers: number 123 lands at x -2, z
  // 123, layer 3.
  for (int i = 0; i < 500; ++i) things.push_back(MakeThing({static_cast<float>(i % 50 - 25), 0, static_cast<float>(i)}, i % 8));
  auto& particles = SceneObject::Create("Snow").AddComponent<ParticleSystem>();
  SceneObject& speaker = SceneObject::Create("Speaker");
  auto& music = speaker.AddComponent<AudioSource>();
  music.setClip(AudioClip::Create("music", 3));
  music.setLoop(true);
  music.Play();
  // Warm-up steps, so that buffers which grow on first use have done so before counting begins.
  Step(5);
  // Makes sure the particles are really running, or the frame would be measured without their
  // work.
  ASSERT_TRUE(particles.isPlaying());

  int notices = 0;
  // Counting starts here. Until the count is read, the loop should do nothing but move things and
  // step, since an allocation made by the test itself would be counted too.
  testsupport::AllocationScope scope;
  for (int frame = 0; frame < 20; ++frame) {
    // Some things cross the edge of the view each frame, so notices are part of the steady frame.
    for (int i = 0; i < 500; i += 10) things[static_cast<std::size_t>(i)].object->transform().setPosition({frame % 2 ? -500.0f : 0.0f, 0, 10});
    Step();
  }
  EXPECT_EQ(scope.Count(), 0u);
  for (const Thing& t : things) notices += t.probe->visible + t.probe->invisible;
  // The warm-up can give at most one notice per thing, 500 in all, so a higher total proves that
  // notices were delivered while allocations were counted. From the second frame on, the fifty
  // moved things change sides each time, which gives 19 times 50, or 950.
  EXPECT_GT(notices, 500);
}

}  // namespace
