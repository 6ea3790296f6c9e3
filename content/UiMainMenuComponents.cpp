// The scene contract: the main menu's components as UI templates name them, each with the
// settings it reads (the field names of the component).
#include "content/UiMainMenuComponents.h"

#include <string_view>

#include "content/UiComponents.h"
#include "engine/Math.h"
#include "engine/ui/Events.h"
#include "presentation/AudioClipInfo.h"
#include "ui/framework/ScrollDirection.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/menus/ListTitleComponentHelper.h"
#include "ui/menus/MenuSlider.h"
#include "ui/screens/MainScreen.h"

namespace {

// The table is built on the first call and then shared, so it does not depend on the order in
// which files initialise their globals. The reference stays valid for later calls.
const engine::EnumTable<ScrollDirection>& SliderDirections() {
  static const engine::EnumTable<ScrollDirection> names{{ScrollDirection::Up, "Up"},
                                                        {ScrollDirection::Down, "Down"},
                                                        {ScrollDirection::Left, "Left"},
                                                        {ScrollDirection::Right, "Right"},
                                                        {ScrollDirection::Stationary, "Stationary"}};
  return names;
}

}  // namespace

void RegisterMainMenuComponents(UiComponentRegistry& r) {
  r.Register<MainScreen>("MainScreen", [](MainScreen& screen, UiSettings& s) {
    // Written to the screen immediately; the references that follow wait for the finished tree and
    // are each reported separately when they fail, so one bad path does not stop the others.
    s.Read("athleticsEnable", screen.athleticsEnable);
    s.Read("athleticsDisable", screen.athleticsDisable);
    Refer(s, "topLeft", screen, &MainScreen::topLeft);
    Refer(s, "topRight", screen, &MainScreen::topRight);
    Refer(s, "bottomCenter", screen, &MainScreen::bottomCenter);
    Refer(s, "bottomRight", screen, &MainScreen::bottomRight);
    Refer(s, "helmetNumLabel", screen, &MainScreen::helmetNumLabel);
    Refer(s, "chestBtn", screen, &MainScreen::chestBtn);
  });
  r.Register<ListTitleComponentHelper>("ListTitleComponentHelper", [](ListTitleComponentHelper& title, UiSettings& s) {
    Refer(s, "bigLabel", title, &ListTitleComponentHelper::bigLabel);
    Refer(s, "smallLabel", title, &ListTitleComponentHelper::smallLabel);
  });
  r.Register<MenuSlider>("MenuSlider", [](MenuSlider& slider, UiSettings& s) {
    s.Read("direction", slider.direction, SliderDirections());
    Refer(s, "menuBg", slider, &MenuSlider::menuBg);
    Refer(s, "menuArrow", slider, &MenuSlider::menuArrow);
    Refer(s, "_menuMask", slider, &MenuSlider::_menuMask);
    Refer(s, "menuTip", slider, &MenuSlider::menuTip);
    // One nested object holds the clip's "clip" and "seconds" together with the optional "pitch"
    // and "volume" ranges, each written as [min, max].
    ReadSound(s, "wheelSound", slider.wheelSound);
    // ReferAll fits only a vector of handles; here the handle is the `tween` member of each entry,
    // so the list is filled by hand. The slider is captured through a Handle because the callback
    // runs after this lambda has returned, when the slider may be gone.
    s.ReadObjects("tweens", [self = engine::Handle<MenuSlider>(&slider)](std::size_t i, engine::SceneObject& object,
                                                                          UiSettings&) {
      MenuSlider* made = self.get();
      if (!made) return;
      // Grows the list, never shrinks it, so the result does not depend on the order of arrival:
      // if index 2 comes first the size becomes 3, and entries 0 and 1 wait with default values.
      if (made->tweens.size() <= i) made->tweens.resize(i + 1);
      // Stores the object itself, so there is no component to look for and nothing to report; the
      // entry's other members are left alone.
      made->tweens[i].tween.reset(&object);
    });
    s.Read("menuBgHideValue", slider.menuBgHideValue);
    s.Read("duration", slider.duration);
  });
}
