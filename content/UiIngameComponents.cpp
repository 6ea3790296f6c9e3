// The scene contract: the heads-up display's components as UI templates name them; the parts
// they show are paths in the template, as the schema gives them.
#include "content/UiIngameComponents.h"

#include <string>
#include <type_traits>
#include <typeinfo>

#include "content/UiComponents.h"
#include "engine/ui/Bind.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui/framework/SlideIn.h"
#include "ui/screens/HighestScoreHelper.h"
#include "ui/screens/IngameScoreHelper.h"
#include "ui/screens/IngameScreen.h"
#include "world/powerups/HelmetButtonHelp.h"

void RegisterIngameComponents(UiComponentRegistry& r) {
  // Registered without a reader, so the component is added and nothing is applied. The registry
  // tests for the empty function before calling it; any setting a template gives here stays
  // unread.
  r.Register<IngameScreen>("IngameScreen");
  r.Register<IngameScoreHelper>("IngameScoreHelper", [](IngameScoreHelper& helper, UiSettings& s) {
    // A path such as "Bg/Glow" starts below this component's node, while "/Bg/Glow" starts at the
    // template's root. The order of these lines is free, since no handle is filled until the tree
    // stands.
    Refer(s, "scoreBg", helper, &IngameScoreHelper::scoreBg);
    Refer(s, "multipleTrans", helper, &IngameScoreHelper::multipleTrans);
    Refer(s, "tensSpr", helper, &IngameScoreHelper::tensSpr);
    Refer(s, "unitsSpr", helper, &IngameScoreHelper::unitsSpr);
    // Plain values from here on are in place when the lambda returns, earlier than the handles
    // queued above them.
    s.Read("digitalFormat", helper.digitalFormat);
    s.Read("scoreBoosterLarge", helper.scoreBoosterLarge);
    s.Read("large", helper.large);
    s.Read("bgLargeWidth", helper.bgLargeWidth);
    s.Read("duration", helper.duration);
  });
  r.Register<HighestScoreHelper>("HighestScoreHelper", [](HighestScoreHelper& marker, UiSettings& s) {
    Refer(s, "background", marker, &HighestScoreHelper::background);
    Refer(s, "points", marker, &HighestScoreHelper::points);
    // Despite its name this setting is a path to an object, like its neighbours, and not a name
    // looked up in a table.
    Refer(s, "scoreType", marker, &HighestScoreHelper::scoreType);
    Refer(s, "slideIn", marker, &HighestScoreHelper::slideIn);
  });
  r.Register<HelmetButtonHelp>("HelmetButtonHelp", [](HelmetButtonHelp& button, UiSettings& s) {
    Refer(s, "amountLbl", button, &HelmetButtonHelp::amountLbl);
  });
}
