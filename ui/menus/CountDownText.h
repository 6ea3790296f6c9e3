// Screens and popups: the text of a chest timer: total hours (a wait of a day or more keeps its
// days), minutes and seconds under a format, rebuilt only when the shown second changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

class CountDownText {
 public:
  static constexpr std::string_view kDefaultFormat = "{0:00}:{1:00}:{2:00}";

  // `left` under `format`: {0} the total hours, {1} the minutes, {2} the seconds of its whole
  // seconds; a span below zero reads as zero. A bad placeholder stays as written.
  static std::string Build(std::string_view format, engine::TimeSpan left);
  // The whole seconds a span shows (never below zero).
  static std::int64_t ShownSeconds(engine::TimeSpan left);

  // True, with text() rebuilt, when `left` shows another second than the last call did (or the
  // format changed); false leaves the text as it was.
  bool Update(std::string_view format, engine::TimeSpan left);
  const std::string& text() const { return text_; }
  // The next Update builds the text whatever it shows.
  void Reset() { shown_ = -1; }

 private:
  std::int64_t shown_ = -1;
  const void* formatData_ = nullptr;
  std::size_t formatSize_ = 0;
  std::string text_;
};
