// Scene model: lifecycle order, activation, lookups, messages, destruction, templates and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

// Follows scene objects and their components through creation, activation, search, messages,
// destruction, copying and scene loads. Probe turns each notice it gets into a "tag:notice" entry,
// written through this pointer, which the fixture aims at its own log for the length of a test.
// Tests then compare the log with the order they expect, or ask the world and the handles
// directly. Step runs a whole frame, which is also when pending destructions are carried out.
// Later tests use Switcher to change components in the middle of a frame pass.
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  // Writes nothing when no log is set, so a Probe can also live outside a running test.
  void Note(const char* what) { if (g_log) g_log->push_back(tag + ":" + what); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnGui() override { Note("gui"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  // Overriding Clone is what lets a component be copied along with its object; Other has no
  // override, and the copy test relies on that.
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

// Answers no notices and cannot be cloned. It serves as something to search for, and as a
// component that no frame pass should pick up.
struct Other : Component {};

class SceneTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log = &log;
  }
  void TearDown() override {
    // The runtime goes first, while g_log still points at a live vector, so a notice sent during
    // teardown has somewhere to go. Only then is the pointer cleared, before the log dies with the
    // fixture.
    RuntimeTest::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(SceneTest, LifecycleNoticesComeInOrder) {
  SceneObject& o = SceneObject::Create("o");
  o.AddComponent<Probe>();
  Step();
  Destroy(o);
  Step();
  // Destroy was called between the two frames, yet the second frame still runs in full before
  // "disabled" and "destroyed". "started" comes once, ahead of the first "frame".
  EXPECT_EQ(log, (std::vector<std::string>{"p:created", "p:enabled", "p:started", "p:frame", "p:late", "p:gui",
                                           "p:frame", "p:late", "p:gui", "p:disabled", "p:destroyed"}));
}

TEST_F(SceneTest, InactiveObjectHearsNothingUntilActivated) {
  SceneObject& o = SceneObject::Create("o");
  o.SetActive(false);
  Probe& p = o.AddComponent<Probe>();
  Step();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(p.isActiveAndEnabled());
  o.SetActive(true);
  // Both notices come from SetActive itself, without a Step. "created" was held back since
  // AddComponent because the object was off.
  EXPECT_EQ(log, (std::vector<std::string>{"p:created", "p:enabled"}));
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(log.back(), "p:enabled");
  // Later activations repeat only "enabled"; a component is created once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:created"), 1);
}

TEST_F(SceneTest, DisabledComponentIsCreatedButNotEnabledOrStepped) {
  SceneObject& o = SceneObject::Create("o");
  // Without the batch AddComponent would send "created" and "enabled" at once, before
  // setEnabled(false) could take effect.
  rt().world.BeginBatch();
  Probe& p = o.AddComponent<Probe>();
  p.setEnabled(false);
  rt().world.EndBatch();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"p:created"}));
  p.setEnabled(true);
  Step();
  // "started" waits for the first frame in which the component is enabled, not the first frame
  // after its creation.
  EXPECT_EQ(log, (std::vector<std::string>{"p:created", "p:enabled", "p:started", "p:frame", "p:late", "p:gui"}));
}

TEST_F(SceneTest, BatchDefersNoticesUntilTheHierarchyIsComplete) {
  struct Finder : Component {
    bool sawSibling = false;
    // Looks for a sibling that is added only after this component, so it finds one only if the
    // notice is held until EndBatch.
    void OnCreated() override { sawSibling = object().GetComponent<Other>() != nullptr; }
  };
  rt().world.BeginBatch();
  SceneObject& o = SceneObject::Create("o");
  Finder& f = o.AddComponent<Finder>();
  o.AddComponent<Other>();
  rt().world.EndBatch();
  EXPECT_TRUE(f.sawSibling);
}

TEST_F(SceneTest, ActiveInHierarchyFollowsParents) {
  SceneObject& a = SceneObject::Create("a");
  SceneObject& b = SceneObject::Create("b", &a);
  SceneObject& c = SceneObject::Create("c", &b);
  a.SetActive(false);
  // activeSelf is the object's own switch and ignores its parents; activeInHierarchy needs the
  // whole chain to be on. Moving c out from under a therefore turns it on without touching its own
  // switch.
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  c.SetParent(nullptr);
  EXPECT_TRUE(c.activeInHierarchy());
  c.SetParent(&b);
  EXPECT_FALSE(c.activeInHierarchy());
}

TEST_F(SceneTest, LookupsInChildrenAndParents) {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& mid = SceneObject::Create("mid", &root);
  SceneObject& leaf = SceneObject::Create("leaf", &mid);
  Probe& onLeaf = leaf.AddComponent<Probe>("leaf");
  Other& onRoot = root.AddComponent<Other>();
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &onLeaf);
  EXPECT_EQ(leaf.GetComponentInParent<Other>(), &onRoot);
  EXPECT_EQ(mid.GetComponent<Probe>(), nullptr);
  mid.SetActive(false);
  // Switching off mid hides leaf as well, since the search goes by the state in the hierarchy.
  // Passing true takes in inactive objects.
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &onLeaf);
  std::vector<Probe*> all;
  root.GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), 1u);
  // FindChild follows a path from the direct children down, one name for each level, so "leaf"
  // alone finds nothing here. FindDescendant looks for a name at any depth.
  EXPECT_EQ(root.FindChild("mid/leaf"), &leaf);
  EXPECT_EQ(root.FindDescendant("leaf"), &leaf);
  EXPECT_EQ(root.FindChild("leaf"), nullptr);
}

TEST_F(SceneTest, SceneSearchFindsFirstActiveOfAType) {
  SceneObject& a = SceneObject::Create("a");
  Probe& pa = a.AddComponent<Probe>("a");
  SceneObject& b = SceneObject::Create("b");
  Probe& pb = b.AddComponent<Probe>("b");
  EXPECT_EQ(rt().world.FindFirst<Probe>(), &pa);
  a.SetActive(false);
  EXPECT_EQ(rt().world.FindFirst<Probe>(), &pb);
  // With inactive objects let in, a wins again: the search answers in creation order.
  EXPECT_EQ(rt().world.FindFirst<Probe>(true), &pa);
  std::vector<Probe*> all;
  rt().world.FindAll(all, true);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(SceneTest, MessagesReachHandlersAndBroadcastSkipsInactiveChildren) {
  struct Receiver : Component {
    int count = 0;
    // The handler is registered in OnCreated, so a component whose object has never been active
    // does not have one yet.
    void OnCreated() override { OnMessage("OnButtonClick", [this](const std::any&) { ++count; }); }
  };
  SceneObject& root = SceneObject::Create("root");
  SceneObject& on = SceneObject::Create("on", &root);
  SceneObject& off = SceneObject::Create("off", &root);
  Receiver& r0 = root.AddComponent<Receiver>();
  Receiver& r1 = on.AddComponent<Receiver>();
  off.SetActive(false);
  Receiver& r2 = off.AddComponent<Receiver>();
  // Switched on for a moment so that r2 is created and registers its handler. Its count of 0 then
  // shows that the broadcast skipped an inactive child, not that no handler was there.
  off.SetActive(true);
  off.SetActive(false);
  root.BroadcastMessage("OnButtonClick");
  // A message that nobody handles is allowed and has no effect.
  root.SendMessage("NobodyHandlesThis");
  EXPECT_EQ(r0.count, 1);
  EXPECT_EQ(r1.count, 1);
  EXPECT_EQ(r2.count, 0);
  // Goes to the object itself and then to its parents, so both counts rise from 1 to 2.
  on.SendMessageUpwards("OnButtonClick");
  EXPECT_EQ(r0.count, 2);
  EXPECT_EQ(r1.count, 2);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = SceneObject::Create("child", &parent);
  child.AddComponent<Probe>("child");
  Handle<SceneObject> hc(&child);
  Destroy(parent);
  // The handle still holds after Destroy and turns empty only when the frame has ended.
  EXPECT_TRUE(hc);
  Step();
  EXPECT_FALSE(hc);
  EXPECT_EQ(log.back(), "child:destroyed");
  EXPECT_EQ(rt().world.ComponentCount(), 0u);
}

TEST_F(SceneTest, DestroyingAComponentLeavesTheObject) {
  SceneObject& o = SceneObject::Create("o");
  Probe& p = o.AddComponent<Probe>();
  Handle<Probe> hp(&p);
  // Takes effect within the call: the handle, the lookup and the log are checked without a Step.
  DestroyImmediate(p);
  EXPECT_FALSE(hp);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(log.back(), "p:destroyed");
}

TEST_F(SceneTest, SetParentKeepsWorldPlacementWhenAsked) {
  SceneObject& a = SceneObject::Create("a");
  a.transform().setPosition({10, 0, 5});
  a.transform().setRotation(Quaternion::Euler(0, 90, 0));
  SceneObject& b = SceneObject::Create("b");
  b.transform().setPosition({1, 2, 3});
  // With true the world position stays at (1, 2, 3), so the local values are worked out anew from
  // a's position and rotation.
  b.SetParent(&a, true);
  Vector3 p = b.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  b.SetParent(nullptr, true);
  // With false the local values stay as they are. Being detached above made them equal to the
  // world values, (1, 2, 3), and they now count from a.
  b.SetParent(&a, false);
  p = b.transform().position();
  // The turn takes (1, 2, 3) to (3, 2, -1), and adding a's position (10, 0, 5) gives (13, 2, 4).
  EXPECT_NEAR(p.x, 10 + 3, 1e-4);  // local (1,2,3) turned 90 degrees about y
  EXPECT_NEAR(p.z, 5 - 1, 1e-4);
}

TEST_F(SceneTest, TemplatesInstantiateAsChildrenAtAPlace) {
  // The function fills in a root that the call hands it; name, parent and placement are the work
  // of Instantiate.
  rt().resources.RegisterTemplate("Prefabs/popups/SaveMePopup", [](SceneObject& root) {
    root.AddComponent<Probe>("popup");
    SceneObject::Create("Button", &root).AddComponent<Other>();
  });
  SceneObject& ui = SceneObject::Create("ui");
  // The path matches without regard to case, while the new object takes its name from the last
  // part of the path as it was registered.
  SceneObject* o = rt().resources.Instantiate("prefabs/POPUPS/savemepopup", {1, 2, 3}, Quaternion::Identity(), &ui);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "SaveMePopup");
  EXPECT_EQ(o->parent(), &ui);
  EXPECT_EQ(o->transform().position(), Vector3(1, 2, 3));
  EXPECT_NE(o->FindChild("Button"), nullptr);
  // Both notices have come by the time Instantiate returns, with no Step in between.
  EXPECT_EQ(log, (std::vector<std::string>{"popup:created", "popup:enabled"}));
  LogCapture cap;
  cap.Silence();
  // An unknown path gives null and an error naming it, so callers have to check the result.
  EXPECT_EQ(rt().resources.Instantiate("Prefabs/popups/Missing"), nullptr);
  EXPECT_TRUE(cap.Contains("Missing", LogLevel::Error));
}

TEST_F(SceneTest, CopyOfALiveObjectCopiesWhatCanBeCopied) {
  SceneObject& o = SceneObject::Create("o");
  o.setTag("Coin");
  o.AddComponent<Probe>("orig");
  SceneObject& ch = SceneObject::Create("child", &o);
  ch.SetActive(false);
  o.AddComponent<Other>();  // not copyable
  LogCapture cap;
  cap.Silence();
  SceneObject& copy = rt().resources.Copy(o);
  EXPECT_EQ(copy.tag(), "Coin");
  ASSERT_NE(copy.GetComponent<Probe>(), nullptr);
  // The tag was passed to the original's constructor, so finding it here shows that Clone carried
  // the component's state over.
  EXPECT_EQ(copy.GetComponent<Probe>()->tag, "orig");
  // What cannot be cloned is left out with a warning, and the rest of the object is still copied.
  EXPECT_EQ(copy.GetComponent<Other>(), nullptr);
  ASSERT_NE(copy.FindChild("child"), nullptr);
  // The child's own switch is copied too, and inactive children are not skipped.
  EXPECT_FALSE(copy.FindChild("child")->activeSelf());
  EXPECT_TRUE(cap.Contains("cannot be copied", LogLevel::Warning));
}

TEST_F(SceneTest, SceneLoadsReplaceOrAddAndKeepPersistentObjects) {
  rt().resources.RegisterScene("Start", [](Scene& s) { SceneObject::CreateIn(s, "Loading"); });
  // Create names no scene here, unlike CreateIn above. The check on "Merge" below shows that the
  // object lands in the scene being built.
  rt().resources.RegisterScene("Merge", [](Scene&) { SceneObject::Create("Game").AddComponent<Probe>("game"); });
  rt().resources.LoadScene("Start");
  SceneObject& keep = SceneObject::Create("_RealTimeTracker");
  keep.KeepAcrossLoads();
  Handle<SceneObject> hk(&keep);
  // The second argument adds the scene to those already loaded instead of replacing them, which is
  // why "Loading" is still found afterwards.
  auto load = rt().resources.LoadSceneAsync("Merge", true);
  EXPECT_FALSE(load->isDone());
  float last = -1;
  int frames = 0;
  // The cap of 10 frames makes a load that does not finish fail the test instead of hanging it.
  while (!load->isDone() && frames < 10) {
    Step();
    ++frames;
    // Progress may stand still but must not go back. Starting last at -1 lets the first reading be
    // 0.
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_NE(rt().world.FindObject("Loading"), nullptr);
  Scene* merge = rt().world.FindScene("Merge");
  ASSERT_NE(merge, nullptr);
  EXPECT_NE(merge->FindRoot("Game"), nullptr);  // built into its own scene, not the active one
  // A plain load replaces both scenes, so "Game" goes, while the object marked with
  // KeepAcrossLoads survives.
  rt().resources.LoadScene("Start");
  EXPECT_EQ(rt().world.FindObject("Game"), nullptr);
  EXPECT_TRUE(hk);
}


// Switches another component off or on in its frame notice.
struct Switcher : Component {
  Component* target = nullptr;
  bool enable = false;
  // May stay null, as in the pass count test, where only being called matters and not the order.
  std::vector<std::string>* order = nullptr;
  std::string tag;
  void OnFrame() override {
    if (order) order->push_back(tag);
    if (target) target->setEnabled(enable);
    // Disarmed after one use, so a switch happens only in the frame a test has set it up for.
    target = nullptr;
  }
};

// The frame pass calls the components in the order they were made, as a walk over all of them
// would: one switched on by an earlier one in the same pass is called in it when made later, and
// next frame when made earlier; one switched off before its turn is not called.
TEST_F(SceneTest, TheFramePassKeepsTheCreationOrderWhileNoticesSwitchComponents) {
  std::vector<std::string> order;
  SceneObject& o = SceneObject::Create("o");
  Switcher& a = o.AddComponent<Switcher>();
  Switcher& b = o.AddComponent<Switcher>();
  Switcher& c = o.AddComponent<Switcher>();
  for (auto [s, tag] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
    s->order = &order;
    s->tag = tag;
  }
  // Runs one frame with no targets set, so the start notices are over before the order is watched;
  // its entries are cleared below.
  Step();
  a.setEnabled(false);
  c.setEnabled(false);
  order.clear();
  // b switches c (made later) on: c is called in this pass; c switches a (made earlier) on: a waits.
  b.target = &c;
  b.enable = true;
  c.target = &a;
  c.enable = true;
  Step();
  // c switched a on in this pass, but a's turn had already gone by, so it is missing here and
  // first shows up in the next pass.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c"}));
  order.clear();
  // a switches b off before its turn.
  a.target = &b;
  a.enable = false;
  Step();
  // b was still enabled when the pass began; a switched it off before its turn came.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

// Only components that override a per-frame notice are walked by its pass.
TEST_F(SceneTest, EachPassHoldsTheEnabledComponentsThatAnswerIt) {
  // Counts taken beforehand serve as the base, so the checks do not depend on what the world
  // already holds.
  const std::size_t frame = rt().world.FramePassCount(), gui = rt().world.GuiPassCount();
  SceneObject& o = SceneObject::Create("o");
  Switcher& s = o.AddComponent<Switcher>();
  o.AddComponent<Other>();
  Probe& p = o.AddComponent<Probe>();
  Step();
  // Switcher and Probe both override OnFrame and Other does not, hence + 2. Of the three only
  // Probe overrides OnGui, hence + 1 below.
  EXPECT_EQ(rt().world.FramePassCount(), frame + 2);
  EXPECT_EQ(rt().world.GuiPassCount(), gui + 1);
  p.setEnabled(false);
  o.SetActive(false);
  // A component leaves the pass by either route: p was disabled itself, and s went with its
  // object.
  EXPECT_EQ(rt().world.FramePassCount(), frame);
  o.SetActive(true);
  // Only s comes back, since p is still disabled on its own account.
  EXPECT_EQ(rt().world.FramePassCount(), frame + 1);
  Destroy(s);
  Step();
  EXPECT_EQ(rt().world.FramePassCount(), frame);
}

// A search that found nothing is remembered, but never past what could change its answer: a
// component made since, an object switched on, the registry compacted after destructions.
TEST_F(SceneTest, ASceneSearchAfterAMissSeesWhatCameOrWokeSince) {
  // This miss is made on purpose: the searches that follow must not be answered from it once
  // something has changed.
  EXPECT_EQ(rt().world.FindFirst<Other>(), nullptr);
  SceneObject& sleeping = SceneObject::Create("sleeping");
  sleeping.SetActive(false);
  Other& asleep = sleeping.AddComponent<Other>();
  // The component exists now but its object is off, so this is still a miss; including inactive
  // objects finds it.
  EXPECT_EQ(rt().world.FindFirst<Other>(), nullptr);
  EXPECT_EQ(rt().world.FindFirst<Other>(true), &asleep);
  sleeping.SetActive(true);
  EXPECT_EQ(rt().world.FindFirst<Other>(), &asleep);
  sleeping.SetActive(false);
  // Goes back to a miss, so the next component made is searched for with a miss freshly
  // remembered.
  EXPECT_EQ(rt().world.FindFirst<Other>(), nullptr);
  Other& later = SceneObject::Create("later").AddComponent<Other>();
  // asleep is older but its object is off, so the search passes over it and gives the newer one.
  EXPECT_EQ(rt().world.FindFirst<Other>(), &later);

  // Many destructions compact the registry: a miss remembered before must not skip what is made
  // after it in the room they left.
  Destroy(later.object());
  Step();
  std::vector<SceneObject*> filler;
  for (int i = 0; i < 40; ++i) filler.push_back(&SceneObject::Create("filler"));
  // The fillers carry Probe, not Other, so that they take up room in the registry while a search
  // for Other still misses.
  for (SceneObject* f : filler) f->AddComponent<Probe>();
  // Remembers a miss that covers a registry full of fillers, just before they are destroyed and
  // the registry shrinks.
  EXPECT_EQ(rt().world.FindFirst<Other>(), nullptr);
  for (SceneObject* f : filler) Destroy(*f);
  Step();
  Other& after = SceneObject::Create("after").AddComponent<Other>();
  EXPECT_EQ(rt().world.FindFirst<Other>(), &after);
  Destroy(after.object());
  Step();
  sleeping.SetActive(true);
  // The oldest entry has to be found as well, although searches missed it while its object was off
  // and the registry has been compacted since.
  EXPECT_EQ(rt().world.FindFirst<Other>(), &asleep);
}

}  // namespace
