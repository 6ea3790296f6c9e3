// The scene contract: the game-over screen's components as UI templates name them; other objects
// of the template are paths, as the schema gives them.
#include "content/UiGameOverComponents.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "content/UiComponents.h"
#include "engine/Audio.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "presentation/ScoreCounterSoundPlayer.h"
#include "ui/menus/ChestButtonInFrontUI.h"
#include "ui/screens/DigitalToSprites.h"
#include "ui/screens/GameOverScreen.h"
#include "ui/screens/NewHighScoreHandler.h"
#include "ui/screens/UIGameOverScreenButton.h"

namespace {

namespace ui = engine::ui;

// The strings accepted for a tween's "style"; the lambda below reads this table each time a
// template is built, not at registration.
const engine::EnumTable<ui::Tween::Style> kTweenStyles{
    {ui::Tween::Style::Once, "Once"}, {ui::Tween::Style::Loop, "Loop"}, {ui::Tween::Style::PingPong, "PingPong"}};
// The strings accepted for a tween's "method". A new enumerator needs a row here before a template
// can name it; until then its name is reported as a bad value.
const engine::EnumTable<ui::Tween::Method> kTweenMethods{
    {ui::Tween::Method::Linear, "Linear"},       {ui::Tween::Method::EaseIn, "EaseIn"},
    {ui::Tween::Method::EaseOut, "EaseOut"},     {ui::Tween::Method::EaseInOut, "EaseInOut"},
    {ui::Tween::Method::BounceIn, "BounceIn"}, {ui::Tween::Method::BounceOut, "BounceOut"},
};

}  // namespace

// The quoted keys are what templates are written against. Renaming one here makes the old key in a
// template go unread, so it is reported as unknown and the field keeps its initial value.
void RegisterGameOverComponents(UiComponentRegistry& r) {
  r.Register<GameOverScreen>("GameOverScreen", [](GameOverScreen& screen, UiSettings& s) {
    s.Read("footStartY", screen.footStartY);
    // A colour has its own reader because it may be text or numbers: "#ff0000" and [1, 0, 0] both
    // give red.
    s.ReadColour("doubleCoinLabelColor", screen.doubleCoinLabelColor);
    Refer(s, "chestButton", screen, &GameOverScreen::chestButton);
  });
  r.Register<ScoreCounterSoundPlayer>("ScoreCounterSoundPlayer", [](ScoreCounterSoundPlayer& tick, UiSettings& s) {
    // No `more` reader is passed, so the clip object is read for "clip" and "seconds" only.
    // "volume" and "stepDelay" belong beside "scoreSound" in the component's settings, not inside
    // it.
    ReadClip(s, "scoreSound", tick.scoreSound);
    s.Read("volume", tick.volume);
    s.Read("stepDelay", tick.stepDelay);
  });
  r.Register<DigitalToSprites>("DigitalToSprites", [](DigitalToSprites& number, UiSettings& s) {
    // The path is only queued here, while "digitalFormat" is set at once; `digital` gets its
    // object after the tree is complete, but before components hear they were created.
    Refer(s, "digital", number, &DigitalToSprites::digital);
    s.Read("digitalFormat", number.digitalFormat);
  });
  r.Register<UIGameOverScreenButton>("UIGameOverScreenButton", [](UIGameOverScreenButton& button, UiSettings& s) {
    // The trigger names come from the table shared with the framework's buttons, so a name added
    // there is accepted by this button too.
    s.Read("trigger", button.trigger, ButtonTriggerNames());
    s.Read("messageType", button.messageType, GameMessageNames());
    s.Read("endless", button.endless);
  });
  r.Register<NewHighScoreHandler>("NewHighScoreHandler", [](NewHighScoreHandler& banner, UiSettings& s) {
    Refer(s, "_Title", banner, &NewHighScoreHandler::_Title);
    Refer(s, "_highScoreLbl", banner, &NewHighScoreHandler::_highScoreLbl);
  });
  // The pulse of the double-coins button: a scale tween, played while it is enabled.
  r.Register<ui::TweenScale>("TweenScale", [](ui::TweenScale& tween, UiSettings& s) {
    // Each key is read on its own, so a template may give "to" alone and keep the initial "from";
    // the order of these reads does not matter.
    s.Read("from", tween.from);
    s.Read("to", tween.to);
    s.Read("duration", tween.duration);
    s.Read("delay", tween.delay);
    s.Read("style", tween.style, kTweenStyles);
    s.Read("method", tween.method, kTweenMethods);
    s.Read("ignoreTimeScale", tween.ignoreTimeScale);
  });
}
