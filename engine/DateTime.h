// Platform layer: calendar dates and time spans in 100-nanosecond ticks, their invariant texts,
// and the wall clock that cool-downs, chests and the daily rewards read (fixed in tests).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in ticks of 100 ns. Arithmetic saturates instead of overflowing.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static TimeSpan MaxValue();
  static TimeSpan MinValue();
  // Rounded to the nearest tick; out of range saturates, NaN gives zero.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components, each with the sign of the span: 26 h 5 min reads Days 1, Hours 2, Minutes 5.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;  // the absolute value
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]", as log lines show spans.
  std::string ToText() const;

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of day from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999 in ticks,
// with a kind. Comparisons and differences look at the ticks only, never the kind.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3652059 * TimeSpan::TicksPerDay - 1;
  static constexpr std::int64_t UnixEpochTicks = 719162 * TimeSpan::TicksPerDay;

  constexpr DateTime() = default;
  // Ticks outside the range are clamped into it.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist (use TryCreate for data).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  int DayOfYear() const;  // 1 .. 366
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;

  // Results beyond MinValue or MaxValue are clamped to them.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Through the C library's time-zone rules (the TZ variable is honoured). Unspecified counts
  // as local for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  // Whole seconds (milliseconds) since 1970-01-01 of the tick value, rounded down.
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;

  // "MM/dd/yyyy HH:mm:ss", the form the profile stores (no fraction, no zone).
  std::string ToInvariantText() const;
  // "M/d/yyyy H:m:s" with one or two digits for every field but the four-digit year (what the
  // invariant form writes and reads back); blanks around the text are allowed. Nothing else:
  // no date-only form, no two-digit year, no AM/PM, no fraction. The kind is Unspecified.
  static std::optional<DateTime> ParseInvariant(std::string_view text);
  // "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss", with an optional fraction of up to seven
  // digits; a trailing "Z" makes it Utc, else Unspecified.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // The invariant form, then the device form (ISO).
  static std::optional<DateTime> Parse(std::string_view text);
  // "yyyy-MM-ddTHH:mm:ss.fffffff", plus "Z" for Utc; for logs.
  std::string ToIsoText() const;

 private:
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The wall clock. The system clock by default; tests fix it. A fixed clock lasts until
// UseSystem or until the runtime that was current when it was fixed goes away (it registers a
// reset with that runtime), so every fresh runtime starts on the system clock.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime Now();       // local
  static DateTime Today();     // local midnight
  static DateTime UtcToday();  // UTC midnight
  static void SetFixed(DateTime utc);
  static void Advance(TimeSpan span);  // moves a fixed clock; nothing for the system clock
  static void UseSystem();
  static bool IsFixed();
};

}  // namespace engine
