// Platform layer, UI toolkit: the dynamic font's character requests, counted per runtime (headless
// there is nothing to render ahead of use).
#include "engine/ui/Font.h"

#include "engine/Runtime.h"

namespace engine::ui {

namespace {
struct FontRequests : Module {
  int count = 0;
};
}  // namespace

void Font::RequestCharacters(std::string_view, std::string_view, int, Label::FontStyle) {
  ++Runtime::Current().Get<FontRequests>().count;
}

int Font::requestCount() {
  const FontRequests* requests = Runtime::Current().Find<FontRequests>();
  return requests ? requests->count : 0;
}

}  // namespace engine::ui
