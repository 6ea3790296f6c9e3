// UI framework tests: a screen stack over probe screens that write what is done to them, and to
// the stack's events, into one journal ("A.Show", "changed A", "closed P"), with a short script of
// stack and queue steps ("push A", "queue P", "close").
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Panel.h"
#include "support/RuntimeFixture.h"
#include "ui/framework/MessageCenter.h"
#include "ui/framework/UIButtonChangeScreen.h"
#include "ui/framework/UIScreenController.h"

namespace stacktest {

using Journal = std::vector<std::string>;

// A screen that journals every call the stack makes on it.
class ProbeScreen : public UIBaseScreen {
 public:
  static inline Journal* journal = nullptr;

  void Init() override {
    Note("Init");
    UIBaseScreen::Init();
  }
  void Show() override {
    Note("Show");
    UIBaseScreen::Show();
  }
  void Hide() override {
    Note("Hide");
    UIBaseScreen::Hide();
  }
  void GainFocus() override { Note("GainFocus"); }
  void LooseFocus() override { Note("LooseFocus"); }
  void Reset() override { Note("Reset"); }

 private:
  void Note(const char* call) {
    if (journal) journal->push_back(name() + "." + call);
  }
};

// Screens A to D and T, popups P, Q, R and "CelebrationPopup", each a probe; the background panel
// is a plain screen, so it keeps out of the journal.
class ScreenStackTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ProbeScreen::journal = &journal;
    for (const char* name : {"A", "B", "C", "D", "S", "T", "FrontUI", "IngameUI", "PauseUI"})
      RegisterProbe(std::string("Prefabs/screens/") + name);
    for (const char* name : {"P", "Q", "R", "CelebrationPopup"}) RegisterProbe(std::string("Prefabs/popups/") + name);
    rt().resources.RegisterTemplate("Prefabs/Screens/NotebookPanel",
                                    [](engine::SceneObject& root) { root.AddComponent<UIBaseScreen>(); });
    root = &engine::SceneObject::Create("UI Root");
    root->AddComponent<MessageCenter>();
    screens = &root->AddComponent<UIScreenController>();
    screens->screenAnchor.reset(&engine::SceneObject::Create("Screens", root));
    screens->popupAnchor.reset(&engine::SceneObject::Create("Popups", root));
    screens->backgroundAnchor.reset(&engine::SceneObject::Create("Background", root));
    screens->OnChangedScreen.Add([this](const std::string& name) { journal.push_back("changed " + name); });
    screens->OnPopupShown.Add([this] { journal.push_back("shown"); });
    screens->OnPopupClosed.Add([this](const std::string& name) { journal.push_back("closed " + name); });
    screens->OnLastPopupClosed.Add([this] { journal.push_back("last closed"); });
  }
  void TearDown() override {
    ProbeScreen::journal = nullptr;
    RuntimeTest::TearDown();
  }

  // A probe template with panels of these depths below its root.
  void RegisterProbe(const std::string& path, std::vector<int> panelDepths = {}) {
    rt().resources.RegisterTemplate(path, [panelDepths](engine::SceneObject& root) {
      root.AddComponent<ProbeScreen>();
      for (std::size_t i = 0; i < panelDepths.size(); ++i)
        engine::SceneObject::Create("Panel" + std::to_string(i), &root)
            .AddComponent<engine::ui::Panel>()
            .setDepth(panelDepths[i]);
    });
  }

  // A button that names `screenName`, as a template's screen-change button would.
  engine::SceneObject& Sender(const std::string& screenName) {
    engine::SceneObject& button = engine::SceneObject::Create("Button " + screenName);
    button.AddComponent<UIButtonChangeScreen>().ScreenNameToOpen = screenName;
    return button;
  }

  // One step: push, activate, switch, back, queue, pushpopup, close, closeandpush, closeswitch,
  // chest, each with its name where it takes one.
  void Run(const std::string& step) {
    std::istringstream words(step);
    std::string verb, name;
    words >> verb >> name;
    if (verb == "push")
      screens->PushScreen(name);
    else if (verb == "activate")
      screens->_ActivateScreen(name);
    else if (verb == "switch")
      screens->_SwitchScreen(name);
    else if (verb == "back")
      screens->_BackToPreviousScreen();
    else if (verb == "queue")
      screens->QueuePopup(name);
    else if (verb == "pushpopup")
      screens->PushPopup(name);
    else if (verb == "close")
      screens->ClosePopup(nullptr);
    else if (verb == "closeandpush")
      screens->CloseAndPushPopup(&Sender(name));
    else if (verb == "closeswitch")
      screens->ClosePopupSwitchScreen(&Sender(name));
    else if (verb == "chest")
      screens->QueueChest();
    else
      ADD_FAILURE() << "unknown step '" << step << "'";
  }
  // Runs the steps, then clears the journal: what follows is what the next step does.
  void Given(const std::vector<std::string>& steps) {
    for (const std::string& step : steps) Run(step);
    journal.clear();
  }

  ProbeScreen* Probe(const std::string& name) const {
    return dynamic_cast<ProbeScreen*>(screens->GetScreenFromCache(name));
  }

  Journal journal;
  engine::SceneObject* root = nullptr;
  UIScreenController* screens = nullptr;
};

}  // namespace stacktest
