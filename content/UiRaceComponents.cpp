// The scene contract: the race screens' components as UI templates name them, with their
// settings; other objects of the template are paths, as the schema gives them.
#include "content/UiRaceComponents.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "content/UiComponents.h"
#include "engine/Json.h"
#include "engine/ui/Bind.h"
#include "ui/screens/CopyTransform.h"
#include "ui/screens/MatchIngameScreen.h"
#include "ui/screens/RaceGameOverCell.h"
#include "ui/screens/RaceGameOverScreen.h"
#include "ui/screens/RacePorgress.h"
#include "ui/screens/UnlockRacePopup.h"

namespace {

// A list of exactly as many texts as `out` holds.
template <std::size_t N>
void ReadTexts(UiSettings& s, std::string_view key, std::array<std::string, N>& out) {
  const engine::Json* value = s.Take(key);
  if (!value) return;
  const bool texts = value->is_array() && value->size() == N &&
                     std::all_of(value->begin(), value->end(), [](const engine::Json& v) { return v.is_string(); });
  if (!texts) {
    s.BadValue(key, *value, "a list of " + std::to_string(N) + " texts");
    return;
  }
  for (std::size_t i = 0; i < N; ++i) out[i] = (*value)[i].get<std::string>();
}

}  // namespace

void RegisterRaceComponents(UiComponentRegistry& r) {
  r.Register<MatchIngameScreen>("MatchIngameScreen");
  r.Register<RacePorgress>("RacePorgress");
  r.Register<RaceGameOverScreen>("RaceGameOverScreen", [](RaceGameOverScreen& screen, UiSettings& s) {
    s.ReadColour("doubleCoinLabelColor", screen.doubleCoinLabelColor);
    ReadTexts(s, "medalSprName", screen.medalSprName);
  });
  r.Register<RaceGameOverCell>("RaceGameOverCell");
  r.Register<UnlockRacePopup>("UnlockRacePopup",
                              [](UnlockRacePopup& popup, UiSettings& s) { s.Read("decribeFormat", popup.decribeFormat); });
  r.Register<CopyTransform>("CopyTransform", [](CopyTransform& tag, UiSettings& s) {
    Refer(s, "countrySpr", tag, &CopyTransform::countrySpr);
    Refer(s, "nameLbl", tag, &CopyTransform::nameLbl);
  });
}
