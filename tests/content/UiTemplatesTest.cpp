// Content tests: screen and popup templates as data: a widget tree read back as the objects it
// describes, bad nodes named with their file and path and skipped, a missing part named once
// while its screen still opens, every template of the game whole, and the main menu's start
// button starting a run in the real game scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/GameLayers.h"
#include "content/ScreenTemplates.h"
#include "content/UiTemplates.h"
#include "core/Game.h"
#include "core/LoadScene.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/UIButtonGame.h"
#include "ui/framework/UIScreenController.h"
#include "ui/screens/MainScreen.h"

namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;
using engine::Json;
using engine::SceneObject;

// A resources folder of the test's own, holding the templates it writes.
class UiTemplatesTest : public testsupport::RuntimeTest {
 protected:
  // The base fixture is set up first because rt() is used to point the resources at the new
  // folder. Silenced logs are still captured: Errors reads them back from the same LogCapture.
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    folder = testsupport::MakeTempDir("ui");
    rt().resources.SetRoot(folder);
  }
  // Removal takes an error_code, so a folder that cannot be deleted does not throw out of the
  // tear-down and the base fixture is still taken down.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
    RuntimeTest::TearDown();
  }
  // The path is relative to the test's folder, and parent directories are made on the way. The
  // stream is a temporary, so the file is flushed and closed when the statement ends and can be
  // read by the next call. Writing to the same path again replaces the text, which the torn-file
  // test relies on.
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    return errors;
  }
  // Counts messages, not occurrences: a message that holds the text twice still adds one. Tests
  // compare the result with 1 to show that a fault is reported and is not repeated.
  int ErrorsContaining(const std::string& text) const {
    int n = 0;
    for (const std::string& e : Errors()) n += e.find(text) != std::string::npos;
    return n;
  }

  fs::path folder;
  engine::LogCapture logs;
};

// The first match wins, so the specific kinds are asked for before the plain widget; with the
// widget test first, an object that answers to both would read as "widget". An object with none of
// these components is an "object", the same word a node without a "kind" is compared with.
const char* KindOf(const SceneObject& o) {
  if (o.GetComponent<ui::Label>()) return "label";
  if (o.GetComponent<ui::Sprite>()) return "sprite";
  if (o.GetComponent<ui::Image>()) return "image";
  if (o.GetComponent<ui::Widget>()) return "widget";
  if (o.GetComponent<ui::Panel>()) return "panel";
  return "object";
}

// Walks a node and the object made from it side by side.
void ExpectMadeAsWritten(const Json& node, const SceneObject& object, const std::string& path) {
  // Each level of the recursion adds its own trace, so a failure deep in the tree prints the path
  // of the node it belongs to.
  SCOPED_TRACE(path);
  if (node.contains("name")) {
    EXPECT_EQ(object.name(), node["name"].get<std::string>());
  }
  EXPECT_STREQ(KindOf(object), node.value("kind", std::string("object")).c_str());
  if (const ui::Widget* w = object.GetComponent<ui::Widget>()) {
    // A size is compared only when the node writes one, so this walk says nothing about a widget's
    // default size. Depth differs: a node without it must give 0.
    if (node.contains("size")) {
      EXPECT_EQ(w->width(), node["size"][0].get<int>());
      EXPECT_EQ(w->height(), node["size"][1].get<int>());
    }
    EXPECT_EQ(w->depth(), node.value("depth", 0));
  }
  if (const ui::Panel* p = object.GetComponent<ui::Panel>()) {
    EXPECT_EQ(p->depth(), node.value("depth", 0));
  }
  // Settings left out of the node are compared with their defaults, here an unwritten text and
  // font size 24, so a loader that leaves a stale or different default fails too.
  if (const ui::Label* label = object.GetComponent<ui::Label>()) {
    EXPECT_EQ(label->text(), node.value("text", std::string()));
    EXPECT_EQ(label->fontSize(), node.value("fontSize", 24));
  }
  if (const ui::Sprite* sprite = object.GetComponent<ui::Sprite>()) {
    EXPECT_EQ(sprite->spriteName(), node.value("sprite", std::string()));
    EXPECT_EQ(sprite->atlas(), node.value("atlas", std::string()));
  }
  EXPECT_EQ(object.activeSelf(), node.value("active", true));
  // A node without "children" is read as having an empty list, so a leaf must have produced an
  // object with no children at all.
  const Json children = node.value("children", Json::array());
  // The count is asserted because the loop indexes both sides with the same i. A fatal failure
  // leaves only this call; the caller goes on with the siblings. Child nodes must have a "name",
  // since the path for the next level is built from it.
  ASSERT_EQ(object.childCount(), children.size());
  for (std::size_t i = 0; i < children.size(); ++i)
    ExpectMadeAsWritten(children[i], object.child(i), path + "/" + children[i]["name"].get<std::string>());
}

// The same text is written to disk for the loader and parsed again by the test as the expectation,
// so the two cannot drift apart. The root names no layer while Corner does, and neither child
// below Start nor Badge names one, which gives the layer checks both an inherited and a changed
// layer to follow.
constexpr const char* kSample = R"({
  "name": "Sample", "kind": "panel", "depth": 4,
  "children": [
    {"name": "Back", "kind": "sprite", "atlas": "Common", "sprite": "Frame", "size": [600, 400], "depth": 1,
     "colour": "#ff800080", "pivot": "TopLeft", "spriteType": "Sliced"},
    {"name": "Start", "kind": "sprite", "atlas": "Menu", "sprite": "Play", "size": [300, 120], "depth": 2,
     "position": [10, -200], "touch": true, "button": {"pressed": [0.5, 0.5, 0.5], "target": "Glow"},
     "components": [{"type": "UIButtonGame", "messageType": "StartNewRun", "trigger": "OnRelease"}],
     "children": [
       {"name": "Label", "kind": "label", "text": "Play", "fontSize": 48, "size": [260, 80], "depth": 3,
        "overflow": "ClampContent", "effect": "Outline", "effectColour": [0, 0, 0, 1]},
       {"name": "Glow", "kind": "sprite", "sprite": "Glow", "active": false}
     ]},
    {"name": "Corner", "kind": "object", "layer": "2DOVERLAY", "anchor": {"side": "TopRight", "offset": [-20, -20]},
     "children": [{"name": "Badge", "kind": "widget", "size": [40, 40]}]},
    {"name": "Photo", "kind": "image", "texture": "Capture", "size": [128, 128], "uv": [0, 0, 0.5, 0.5]}
  ]
})";

TEST_F(UiTemplatesTest, ATemplateIsMadeAsItIsWritten) {
  // Corner's layer is written as a name, so the layers are named before the template is made.
  NameGameLayers();
  Write("UI/screens/Sample.json", kSample);
  const std::vector<std::string> registered = RegisterUiTemplates(rt().resources);
  // The registered path comes from the file's place: UI/screens/Sample.json becomes
  // Prefabs/screens/Sample, with the folder kept and the extension dropped.
  ASSERT_EQ(registered, (std::vector<std::string>{"Prefabs/screens/Sample"}));
  SceneObject& anchor = SceneObject::Create("Screens");
  // The parent gets its layer before the template is made under it, because the made objects take
  // the layer from there.
  anchor.setLayer(gamelayers::GUI2D);
  // The letter case differs from the registered path on purpose: the lookup has to ignore it.
  SceneObject* made = rt().resources.Instantiate("prefabs/SCREENS/sample", &anchor);
  ASSERT_NE(made, nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  ExpectMadeAsWritten(*engine::ParseJson(kSample), *made, "Sample");

  // The settings beyond names, kinds, sizes and texts.
  const ui::Sprite& back = *made->FindChild("Back")->GetComponent<ui::Sprite>();
  // The colour text is read as red, green, blue, alpha in pairs of hex digits: ff is 255 and gives
  // 1, 80 is 128 and gives 128 / 255, about 0.502, and 00 gives 0.
  EXPECT_EQ(back.color(), (engine::Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
  EXPECT_EQ(back.pivot(), ui::Pivot::TopLeft);
  EXPECT_EQ(back.type(), ui::Sprite::Type::Sliced);
  SceneObject& start = *made->FindChild("Start");
  // A position of two numbers leaves z at 0.
  EXPECT_EQ(start.transform().localPosition(), (engine::Vector3{10, -200, 0}));
  ASSERT_NE(start.GetComponent<ui::TouchArea>(), nullptr);
  const ui::Button& button = *start.GetComponent<ui::Button>();
  // Three numbers make an opaque colour: the alpha that is not written becomes 1.
  EXPECT_EQ(button.pressed, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // The target is a path from the button's own object, so "Glow" means Start/Glow. It is resolved
  // although Glow is written after the button and is inactive.
  EXPECT_EQ(button.tweenTarget.get(), start.FindChild("Glow"));
  const UIButtonGame& game = *start.GetComponent<UIButtonGame>();
  EXPECT_EQ(game.messageType, UIButtonGame::GameMessage::StartNewRun);
  EXPECT_EQ(game.trigger, UIBasicButton::Trigger::OnRelease);
  const ui::Label& label = *made->FindChild("Start/Label")->GetComponent<ui::Label>();
  EXPECT_EQ(label.overflow(), ui::Label::Overflow::ClampContent);
  EXPECT_EQ(label.effect(), ui::Label::Effect::Outline);
  EXPECT_EQ(made->FindChild("Corner")->GetComponent<ui::Anchor>()->side(), ui::Anchor::Side::TopRight);
  EXPECT_EQ(made->FindChild("Photo")->GetComponent<ui::Image>()->uvRect(), (engine::Rect{0, 0, 0.5f, 0.5f}));

  // Each object takes its parent's layer unless its node names one, from the template's parent down.
  EXPECT_EQ(made->layer(), gamelayers::GUI2D);
  EXPECT_EQ(made->FindChild("Start/Label")->layer(), gamelayers::GUI2D);
  EXPECT_EQ(made->FindChild("Corner")->layer(), gamelayers::Overlay2D);
  EXPECT_EQ(made->FindChild("Corner/Badge")->layer(), gamelayers::Overlay2D);
}

// One template holds many faults at once, which shows that a bad node or setting does not stop the
// ones after it. Faults that leave no usable node drop the node; a bad setting is dropped on its
// own and the node stays.
TEST_F(UiTemplatesTest, BadNodesAreNamedWithTheFileAndTheirPathAndSkipped) {
  Write("UI/popups/Broken.json", R"({
    "name": "Broken", "kind": "panel",
    "children": [
      {"name": "Ghost", "kind": "spirte"},
      {"kind": "label", "text": "no name"},
      {"name": "Title", "kind": "label", "text": "Kept", "colur": "#ffffff", "size": "wide", "fontSize": 40},
      {"name": "Icon", "kind": "sprite", "text": "not for sprites", "layer": "NoSuchLayer",
       "components": [{"type": "NoSuchComponent"}, {"type": "UIButtonGame", "messageType": "Fly"}]},
      {"name": "Link", "kind": "sprite", "button": {"target": "Missing"}},
      {"name": "Tail", "kind": "widget", "pivot": "Middle"}
    ]
  })");
  RegisterUiTemplates(rt().resources);
  SceneObject* made = rt().resources.Instantiate("Prefabs/popups/Broken");
  ASSERT_NE(made, nullptr);

  struct Named {
    const char* text;
  };
  // These are parts of messages, found by substring. The first two also spell out the file, the
  // rest start at the node's path. A node without a name is given by its index counted from 0, so
  // the second child of Broken is Broken/[1].
  const Named expected[] = {
      {"Resources/UI/popups/Broken.json: Broken/Ghost: unknown kind \"spirte\"; skipped"},
      {"Resources/UI/popups/Broken.json: Broken/[1]: a node needs a \"name\"; skipped"},
      {"Broken/Title: unknown key 'colur'"},
      {"Broken/Title: 'size' should be [x, y], not \"wide\""},
      {"Broken/Icon: unknown key 'text'"},
      {"Broken/Icon: no layer is named \"NoSuchLayer\""},
      {"Broken/Icon: no component type is registered as \"NoSuchComponent\"; skipped"},
      {"Broken/Icon: UIButtonGame: 'messageType' should be one of"},
      {"Broken/Link: button: 'target': no object at \"Missing\""},
      {"Broken/Tail: 'pivot' should be one of"},
  };
  for (const Named& n : expected) EXPECT_EQ(ErrorsContaining(n.text), 1) << n.text;
  // Together with the count of one for each text, the total rules out any error the table does not
  // list.
  EXPECT_EQ(Errors().size(), std::size(expected));

  // What was sound still stands.
  EXPECT_EQ(made->FindChild("Ghost"), nullptr);
  // Of the six written children, the one of unknown kind and the one without a name are dropped,
  // which leaves Title, Icon, Link and Tail.
  ASSERT_EQ(made->childCount(), 4u);
  const ui::Label& title = *made->FindChild("Title")->GetComponent<ui::Label>();
  EXPECT_EQ(title.text(), "Kept");
  EXPECT_EQ(title.fontSize(), 40);
  // The size "wide" was refused, so the label keeps its default width of 100, while the font size
  // written after it is still applied.
  EXPECT_EQ(title.width(), 100);
  // The unregistered component is skipped and the next one in the list is still added. Its bad
  // messageType leaves the field at _notSet and does not remove the component.
  EXPECT_EQ(made->FindChild("Icon")->GetComponent<UIButtonGame>()->messageType, UIButtonGame::GameMessage::_notSet);
  EXPECT_EQ(made->FindChild("Tail")->GetComponent<ui::Widget>()->pivot(), ui::Pivot::Center);

  // A template made again is not named again.
  logs.Clear();
  // The template is made a second time with the log cleared, so any error found here could only
  // come from this second making.
  ASSERT_NE(rt().resources.Instantiate("Prefabs/popups/Broken"), nullptr);
  EXPECT_TRUE(Errors().empty());
}

// The two texts fail in different ways: the first is cut off and does not parse, the second is
// valid JSON but an array where an object is needed. Both must end in the same single error and
// the same bare object.
TEST_F(UiTemplatesTest, AFileThatIsNoTemplateIsNamedOnceAndMakesAnEmptyRoot) {
  for (const char* text : {"{ \"name\": \"Torn\", ", "[1, 2]"}) {
    SCOPED_TRACE(text);
    logs.Clear();
    Write("UI/popups/Torn.json", text);
    // The file is rewritten on each round, so the root is set and the templates are registered
    // again after the write. The second round expects its own error, so the file has to be read
    // anew.
    rt().resources.SetRoot(folder);
    RegisterUiTemplates(rt().resources);
    // The error is already there after registration. The total checked at the end is still 1, so
    // making the object must not report it again.
    EXPECT_EQ(ErrorsContaining("Resources/UI/popups/Torn.json: not a template"), 1);
    SceneObject* made = rt().resources.Instantiate("Prefabs/popups/Torn");
    ASSERT_NE(made, nullptr);
    // The name has to come from the path: the second text holds no name at all. Callers get an
    // object and not null, with no children and no components.
    EXPECT_EQ(made->name(), "Torn");
    EXPECT_EQ(made->childCount(), 0u);
    EXPECT_TRUE(made->components().empty());
    EXPECT_EQ(Errors().size(), 1u);
  }
}

TEST_F(UiTemplatesTest, AMissingPartIsNamedOnceAndTheScreenStillOpens) {
  // The main menu without its race button.
  Write("UI/screens/FrontUI.json", R"({
    "name": "FrontUI", "kind": "panel", "components": [{"type": "MainScreen"}],
    "children": [{"name": "Endless", "kind": "sprite", "touch": true, "button": {}}]
  })");
  RegisterUiTemplates(rt().resources);
  UIScreenController& screens = SceneObject::Create("UI Root").AddComponent<UIScreenController>();
  // The cast gives null both when no screen came back and when it is a different class, and the
  // assertion covers the two.
  auto* menu = dynamic_cast<MainScreen*>(screens._ActivateScreen("FrontUI"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(screens.GetTopScreenName(), "FrontUI");
  EXPECT_TRUE(menu->object().activeInHierarchy());
  // The part that exists is still bound although another is missing, so code using the screen must
  // expect a null athletics here.
  EXPECT_TRUE(menu->endless);
  EXPECT_FALSE(menu->athletics);
  // The exact count is asserted before front() is read, and it also shows that opening the screen
  // names the missing part once only.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors().front(), "Template 'FrontUI' has no part 'Athletics'");
}

// The game's own templates, in the game scene the screen stack makes them in.
class GameUiTemplatesTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    logs.Silence();
    RegisterContent(rt().resources);
  }
  // Steps the game for at most 120 frames until the main menu is on top. isInstanced is asked
  // first, so Instance is called only once a controller exists; the scene may need some frames to
  // make it.
  bool MenuShows() {
    return StepUntil(
        [] {
          return UIScreenController::isInstanced() && UIScreenController::Instance()->GetTopScreenName() == "FrontUI";
        },
        120);
  }
  // Gives an empty string when there is no error, so tests compare with "" and a failure prints
  // the message itself.
  std::string FirstError() const {
    for (const engine::LogEntry& e : logs.Entries())
      if (e.level == engine::LogLevel::Error) return e.message;
    return {};
  }

  engine::LogCapture logs;
};

// The board screen's 3D carousel stands on a layer of its own, the menu cameras' and not the UI's.
constexpr int kCarouselLayer = 28;

// Stops at the carousel's root and does not look below it. Both the layer and the name must match
// for that: a ScrollAnchor on another layer is checked like any other object. Mismatches are not
// fatal, so one run lists every wrong object.
void ExpectLayer(const SceneObject& o, int layer) {
  if (o.layer() == kCarouselLayer && o.name() == "ScrollAnchor") return;
  EXPECT_EQ(o.layer(), layer) << o.name();
  for (std::size_t i = 0; i < o.childCount(); ++i) ExpectLayer(o.child(i), layer);
}

TEST_F(GameUiTemplatesTest, EveryScreenAndPopupTemplateMakesItsScreenAndBindsEveryPart) {
  ASSERT_NE(rt().resources.LoadScene(kGameSceneName), nullptr);
  ASSERT_TRUE(MenuShows());
  // Errors from loading the scene and opening the menu are dropped here, so what follows belongs
  // to the templates made in the loop.
  logs.Clear();
  UIScreenController& screens = *UIScreenController::Instance();
  std::vector<std::string> paths;
  for (const char* name : GameScreenNames()) paths.push_back(ScreenTemplatePath(name));
  for (const char* name : GamePopupNames()) paths.push_back(PopupTemplatePath(name));
  paths.push_back("Prefabs/Screens/NotebookPanel");
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // The path decides the parent: popups go under the popup anchor and everything else, the
    // notebook panel included, under the screen anchor. The parent matters because its layer is
    // handed down to the objects checked below.
    const bool popup = path.find("/popups/") != std::string::npos;
    SceneObject* made = rt().resources.Instantiate(path, (popup ? screens.popupAnchor : screens.screenAnchor).get());
    ASSERT_NE(made, nullptr);
    UIBaseScreen* screen = made->GetComponent<UIBaseScreen>();
    ASSERT_NE(screen, nullptr);
    // The screen is made directly and not opened through the controller, so the test calls Init
    // itself. The error check has to come after it to cover what Init reports.
    screen->Init();
    EXPECT_EQ(FirstError(), "");
    ExpectLayer(*made, gamelayers::GUI2D);
    // Cleared for each template, so that an error is reported under the path that caused it and
    // not again under the next ones.
    logs.Clear();
  }
}

TEST_F(GameUiTemplatesTest, TheMainMenusEndlessButtonStartsARunUnderTheDisplay) {
  ASSERT_NE(rt().resources.LoadScene(kStartSceneName), nullptr);
  ASSERT_TRUE(MenuShows());
  EXPECT_EQ(FirstError(), "");
  UIScreenController& screens = *UIScreenController::Instance();
  SceneObject* endless = screens.GetScreenFromCache("FrontUI")->object().FindChild("Endless");
  ASSERT_NE(endless, nullptr);

  // The button is where the UI camera sees it, and a touch there lands on it.
  ui::UiSystem& system = ui::Ui::System();
  engine::Vector2 at;
  // The point is filled in by the call, so its success is asserted before the coordinates are
  // used.
  ASSERT_TRUE(system.ScreenCenterOf(*endless, at));
  EXPECT_GT(at.x, 0);
  EXPECT_LT(at.x, engine::Screen::width());
  // A new player's button stands alone above the middle until the tutorial is done.
  EXPECT_GT(at.y, engine::Screen::height() / 2);
  EXPECT_LT(at.y, engine::Screen::height());
  // The ray has to return the button itself; a widget lying over it would be returned instead and
  // would take the touch.
  EXPECT_EQ(system.Raycast(at).object, endless);

  // The click is handled within the call: the top screen and the game mode are checked right after
  // it with no frame stepped between.
  ASSERT_TRUE(system.Click(*endless));
  EXPECT_EQ(screens.GetTopScreenName(), "IngameUI");
  EXPECT_TRUE(UIScreenController::isGetBtnPressed);
  Game& game = *Game::Instance();
  EXPECT_TRUE(game.IsInEndlessGame());
  // The endless game counts as begun at once, but running mode comes later, so up to 600 frames
  // are allowed. The screen is checked again afterwards because those frames could have changed
  // it.
  ASSERT_TRUE(StepUntil([&game] { return game.IsInRunningMode(); }, 600));
  EXPECT_EQ(screens.GetTopScreenName(), "IngameUI");
  EXPECT_EQ(FirstError(), "");
}

}  // namespace
