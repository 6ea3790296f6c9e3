// Screens and popups: the text of a chest timer, rebuilt only when the shown second changes.
#include "ui/menus/CountDownText.h"

#include "engine/Format.h"

std::int64_t CountDownText::ShownSeconds(engine::TimeSpan left) {
  const std::int64_t whole = left.Ticks() / engine::TimeSpan::TicksPerSecond;
  return whole < 0 ? 0 : whole;
}

std::string CountDownText::Build(std::string_view format, engine::TimeSpan left) {
  const std::int64_t whole = ShownSeconds(left);
  // Hours are not taken modulo a day: a 26-hour wait reads 26, not 02.
  const std::int64_t hours = whole / 3600;
  const int minutes = static_cast<int>(whole / 60 % 60);
  const int seconds = static_cast<int>(whole % 60);
  return engine::Format(format, hours, minutes, seconds);
}

bool CountDownText::Update(std::string_view format, engine::TimeSpan left) {
  const std::int64_t whole = ShownSeconds(left);
  if (whole == shown_ && format.data() == formatData_ && format.size() == formatSize_) return false;
  shown_ = whole;
  formatData_ = format.data();
  formatSize_ = format.size();
  text_ = Build(format, left);
  return true;
}
