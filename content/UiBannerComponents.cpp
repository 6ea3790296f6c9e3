// The scene contract: the banner, toast, label, shadow, slide and fitter components as UI
// templates name them; other objects of the template are paths, as the schema gives them.
#include "content/UiBannerComponents.h"

#include <string>
#include <type_traits>
#include <typeinfo>

#include "content/UiComponents.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "presentation/AudioClipInfo.h"
#include "ui/framework/ScrollingTextLabel.h"
#include "ui/framework/SlideIn.h"
#include "ui/framework/UIFitters.h"
#include "ui/framework/UILabelLimiter.h"
#include "ui/framework/UIMessageHelper.h"
#include "ui/framework/UIPanelStaticDelayer.h"
#include "ui/framework/UIShadowHelper.h"
#include "ui/framework/UISlideInTaskSetHelper.h"
#include "ui/framework/UISlideInViews.h"
#include "ui/framework/UISliderInController.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// Fills the registry with the slide-in banners, toasts, shadow helpers and screen fitters, pairing
// each template name with a component type and, where there are settings, a callback that reads
// them. RegisterBannerAndHelperComponents is the way in and passes one registry through
// RegisterBanners and then RegisterHelpers. Components of the same shape share a function
// template: RegisterView for the sliding views, RegisterShadow for the shadow helpers. The
// callbacks hold no state of their own; what they read goes straight into the component they are
// given.
template <class View>
void RegisterView(UiComponentRegistry& r, const char* name) {
  // Any View registered this way needs accessible posOff and posOn fields. The type of each field
  // picks the Read overload, and so the form the template has to use.
  r.Register<View>(name, [](View& view, UiSettings& s) {
    s.Read("posOff", view.posOff);
    s.Read("posOn", view.posOn);
  });
}

void RegisterBanners(UiComponentRegistry& r) {
  r.Register<UISliderInController>("UISliderInController", [](UISliderInController& c, UiSettings& s) {
    // The pointer to member lets the compiler check that the field exists, but the key is plain
    // text: after renaming a field, the key and the templates still have to be matched by hand.
    Refer(s, "messageHelper", c, &UISliderInController::messageHelper);
    Refer(s, "taskHelperSlide", c, &UISliderInController::taskHelperSlide);
    Refer(s, "taskSetHelperSlide", c, &UISliderInController::taskSetHelperSlide);
    Refer(s, "unlockSlide", c, &UISliderInController::unlockSlide);
    Refer(s, "errorMessageSlide", c, &UISliderInController::errorMessageSlide);
    Refer(s, "offerPayoutHelperSlide", c, &UISliderInController::offerPayoutHelperSlide);
    Refer(s, "topRunTipSlide", c, &UISliderInController::topRunTipSlide);
    // A sound is an object rather than a bare name, for example {"clip": "swish", "seconds": 0.5,
    // "pitch": [0.9, 1.1]}; ReadSound in UiComponents.cpp takes it apart.
    ReadSound(s, "slideInSound", c.slideInSound);
    ReadSound(s, "slideInFanfare", c.slideInFanfare);
  });
  // The string is what templates write and the type is what they get, so a class can be renamed
  // without touching templates as long as its string stays.
  RegisterView<UISlideInTaskHelper>(r, "UISlideInTaskHelper");
  RegisterView<UISlideInTaskSetHelper>(r, "UISlideInTaskSetHelper");
  RegisterView<UISlideInUnlock>(r, "UISlideInUnlock");
  RegisterView<UISlideInErrorMessage>(r, "UISlideInErrorMessage");
  RegisterView<UISlideInOfferPayoutHelper>(r, "UISlideInOfferPayoutHelper");
  RegisterView<UISlideInTopRunTip>(r, "UISlideInTopRunTip");
  RegisterView<UISlideInLettersHelper>(r, "UISlideInLettersHelper");
  RegisterView<UISlideInRankHelper>(r, "UISlideInRankHelper");
  // ReadColour accepts "#rrggbb" text as well as numbers from 0 to 1, so "#ffffff" and [1, 1, 1]
  // both give opaque white.
  r.Register<UIMessageHelper>("UIMessageHelper",
                              [](UIMessageHelper& toast, UiSettings& s) { s.ReadColour("shownColor", toast.shownColor); });
}

template <class Helper, class T>
void RegisterShadow(UiComponentRegistry& r, const char* name) {
  r.Register<Helper>(name, [](Helper& helper, UiSettings& s) {
    // The shadow field belongs to the base template, so the helper is cast to that base to match
    // the class of the pointer to member. Helper therefore has to derive from UIShadowHelper<T>
    // with the same T.
    Refer(s, "shadow", static_cast<UIShadowHelper<T>&>(helper), &UIShadowHelper<T>::shadow);
    s.Read("updateDynamically", helper.updateDynamically);
    s.Read("shadowOffset", helper.shadowOffset);
    s.ReadColour("frontColor", helper.frontColor);
    s.ReadColour("shadowColor", helper.shadowColor);
  });
}

// The texts a template may give for m_type. A new RenderType needs a row here before templates can
// name it.
const engine::EnumTable<RenderQueueModifier::RenderType> kRenderTypes{{RenderQueueModifier::RenderType::FRONT, "FRONT"},
                                                                      {RenderQueueModifier::RenderType::BACK, "BACK"}};

void RegisterHelpers(UiComponentRegistry& r) {
  r.Register<ScrollingTextLabel>("ScrollingTextLabel",
                                 [](ScrollingTextLabel& scroll, UiSettings& s) { Refer(s, "label", scroll, &ScrollingTextLabel::label); });
  // Registered without a callback, as there are no settings to read; the name alone makes the
  // component available to templates.
  r.Register<UILabelLimiter>("UILabelLimiter");
  RegisterShadow<UITextShadowHelper, ui::Label>(r, "UITextShadowHelper");
  RegisterShadow<UISpriteShadowHelper, ui::Sprite>(r, "UISpriteShadowHelper");
  r.Register<SlideIn>("SlideIn", [](SlideIn& slide, UiSettings& s) {
    Refer(s, "target", slide, &SlideIn::target);
    s.Read("onScreen", slide.onScreen);
    s.Read("offScreen", slide.offScreen);
    // Keys are compared exactly, leading underscore included: "duration" would not reach this
    // field.
    s.Read("_duration", slide._duration);
  });
  r.Register<UIPanelStaticDelayer>("UIPanelStaticDelayer", [](UIPanelStaticDelayer& delay, UiSettings& s) {
    s.Read("framesToWait", delay.framesToWait);
    s.Read("refreshOnEnable", delay.refreshOnEnable);
  });
  r.Register<RenderQueueModifier>("RenderQueueModifier", [](RenderQueueModifier& modifier, UiSettings& s) {
    Refer(s, "m_target", modifier, &RenderQueueModifier::m_target);
    s.Read("m_type", modifier.m_type, kRenderTypes);
  });
  r.Register<SetResolution>("SetResolution", [](SetResolution& resolution, UiSettings& s) {
    s.Read("width", resolution.width);
    s.Read("height", resolution.height);
  });
  r.Register<SplashScaler>("SplashScaler",
                           [](SplashScaler& splash, UiSettings& s) { Refer(s, "_textureToScale", splash, &SplashScaler::_textureToScale); });
  r.Register<UIHeightScaler>("UIHeightScaler");
  r.Register<PanelPixelFix>("PanelPixelFix", [](PanelPixelFix& fix, UiSettings& s) { Refer(s, "panel", fix, &PanelPixelFix::panel); });
  r.Register<UICameraScreenClipping>("UICameraScreenClipping");
  r.Register<UIWidgetResizer>("UIWidgetResizer", [](UIWidgetResizer& resizer, UiSettings& s) {
    Refer(s, "_anchorBackground", resizer, &UIWidgetResizer::_anchorBackground);
  });
}

}  // namespace

// The order of the two calls does not matter, because they register no name in common.
void RegisterBannerAndHelperComponents(UiComponentRegistry& registry) {
  RegisterBanners(registry);
  RegisterHelpers(registry);
}
