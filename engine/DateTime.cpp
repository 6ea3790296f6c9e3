// Platform layer: calendar dates and time spans in 100-nanosecond ticks, their invariant texts,
// and the wall clock.
#include "engine/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();

// Two numbers can only overflow when their signs agree, so the sign of b alone tells which end was
// passed: kMaxInt64 + 1 stays kMaxInt64, kMinInt64 + -1 stays kMinInt64.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMaxInt64 : kMinInt64;
  return r;
}

// Keeps ticks within 0..MaxTicks. The calendar arithmetic below relies on this: with no negative
// ticks, plain division and remainder already round down.
std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

TimeSpan SpanOf(double value, std::int64_t ticksPerUnit) {
  // NaN has to be caught first: it fails both limit tests below and would reach the integer cast,
  // which is undefined for it.
  if (std::isnan(value)) return TimeSpan();
  const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 as a double; anything at or past it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  // The limits are tested on the double, before the cast, because casting a value outside the
  // 64-bit range is undefined. In range, 1.5 seconds gives 15000000 ticks.
  if (ticks >= kLimit) return TimeSpan::MaxValue();
  if (ticks <= -kLimit) return TimeSpan::MinValue();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Days since 0001-01-01 of a proleptic Gregorian date (valid input).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end of its year.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // y >= 0 in our range
  const int yearOfEra = y - era * 400;
  // Maps March..February to 0..11, then (153 * m + 2) / 5 gives the days before that month. For 1
  // January m is 10, which gives 306.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  // For 1970-01-01, y is 1969, era 4 and yearOfEra 369, so dayOfEra is 134685 + 92 - 3 + 306 =
  // 135080. The result is 4 * 146097 + 135080 - 306 = 719162, the day count in UnixEpochTicks.
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 306 days from 0000-03-01 to 0001-01-01.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

// The inverse of DaysFromCivil, with the same March-based years and eras of 400 years (146097
// days). Days must not be negative, since the divisions truncate.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days + 306;  // days since 0000-03-01
  const std::int64_t era = z / 146097;
  const int dayOfEra = static_cast<int>(z - era * 146097);
  // Takes out the leap days so that dividing by 365 gives the year. The last term matters only on
  // the final day of an era: 146096 gives 145999 / 365 = 399, where without it the year would come
  // out as 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Finds the March-based month from the day of the year. Day 306 gives mp 10, so day 306 - 306 +
  // 1 = 1 and month 1; the year then goes up by one, as January belongs to the next civil year.
  const int mp = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(era * 400 + yearOfEra) + (month <= 2 ? 1 : 0);
}

// C++ division truncates toward zero, which would put times just before 1970 in the wrong second.
// One tick before the epoch is -1 / 10000000 = 0, lowered here to -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Offset of local time from UTC, in seconds, at the UTC instant `utcSeconds` since 1970.
std::int64_t LocalOffsetAt(std::int64_t utcSeconds) {
  // localtime_r is not required to read the TZ variable again, so a change to it is picked up
  // here.
  tzset();
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // When the C library cannot convert the instant, the offset is 0 and local time equals UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

// Reads 1..maxDigits (at least minDigits) decimal digits.
bool ReadDigits(std::string_view text, std::size_t& i, int minDigits, int maxDigits, int& value) {
  value = 0;
  int count = 0;
  // Stops after maxDigits and leaves further digits unread, so a field that is too long fails at
  // the separator the caller expects next. The small digit limits also keep value from
  // overflowing.
  while (i < text.size() && count < maxDigits && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++count;
  }
  return count >= minDigits;
}

// Moves i only on a match, so callers can try one character after another at the same place.
bool ReadChar(std::string_view text, std::size_t& i, char c) {
  if (i < text.size() && text[i] == c) {
    ++i;
    return true;
  }
  return false;
}

std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// State of the whole process, shared by the WallClock methods. resetWith also records that a reset
// hook is already registered with that runtime; null means none is pending.
struct FixedClock {
  bool fixed = false;
  DateTime utc;
  Runtime* resetWith = nullptr;  // the runtime whose end puts the system clock back
};
FixedClock g_clock;

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::MaxValue() { return TimeSpan(kMaxInt64); }
TimeSpan TimeSpan::MinValue() { return TimeSpan(kMinInt64); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, TicksPerMillisecond); }

// MinValue has no positive counterpart, so its duration is MaxValue, through the saturating
// negation.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == kMinInt64 ? kMaxInt64 : -ticks_); }
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const { return *this + (-other); }

std::string TimeSpan::ToText() const {
  const bool negative = ticks_ < 0;
  // Negates in unsigned arithmetic, because -ticks_ would overflow for MinValue while 0 - x yields
  // the right magnitude.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
  const auto perSecond = static_cast<std::uint64_t>(TicksPerSecond);
  const std::uint64_t days = magnitude / perDay;
  const std::uint64_t rest = magnitude % perDay;
  const std::uint64_t seconds = rest / perSecond;
  const std::uint64_t fraction = rest % perSecond;
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
  // The day part appears only from one full day on: 26 h 5 min reads "1.02:05:00", 2 h 5 min reads
  // "02:05:00".
  if (days > 0) n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), "%02llu:%02llu:%02llu",
                     static_cast<unsigned long long>(seconds / 3600), static_cast<unsigned long long>(seconds / 60 % 60),
                     static_cast<unsigned long long>(seconds % 60));
  if (fraction > 0) {
    // Padded to seven digits because the fraction counts ticks: 1.5 seconds leaves 5000000 and
    // reads "00:00:01.5000000".
    std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), ".%07llu", static_cast<unsigned long long>(fraction));
  }
  return buffer;
}

// ---- DateTime ----

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  // Goes through TryCreate so that both ways of building a date accept exactly the same values.
  const auto made = TryCreate(year, month, day, hour, minute, second, 0, kind);
  if (!made) throw std::out_of_range("DateTime: no such date or time");
  *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // The month is already known to be valid here. The day limit depends on the year: 29 February
  // passes for 2024 and is refused for 2023.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  // The tick constants are 64-bit, so each product is computed in 64 bits. After the checks above
  // the sum is within range, and the constructor's clamp does not change it.
  const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                             millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

// By these rules 2000 is a leap year and 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Year, Month and Day each repeat this whole conversion; code that needs more than one of them
// calls Civil once.
void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
  const std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
  // The difference to 1 January counts from zero, hence the + 1: 1 February is 31 days later and
  // gives 32.
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

// Two guards in turn: the sum saturates at the 64-bit limits, then the constructor clamps it into
// the calendar range.
DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(SaturatingAdd(ticks_, ticks), kind_); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t offset = LocalOffsetAt(ToUnixSeconds());
  return DateTime(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the UTC instant we are looking for: guess with the offset at the
  // wall-clock reading, then correct once with the offset at the guess (settles around DST).
  const std::int64_t wallSeconds = ToUnixSeconds();
  std::int64_t offset = LocalOffsetAt(wallSeconds);
  // With a wall reading of 12:00 at UTC+2, the first lookup is made as if 12:00 were UTC and gives
  // 7200 seconds; this one is made at 10:00 UTC, the instant wanted.
  offset = LocalOffsetAt(wallSeconds - offset);
  return DateTime(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Limits the input before the multiplication, which could otherwise overflow. The + 1 puts the
  // limit just past the last valid second, so larger input ends at MaxTicks through the
  // constructor's clamp; the negative limit lies before year 1 and ends at tick 0.
  const std::int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond + 1;
  if (seconds > limit) seconds = limit;
  if (seconds < -limit) seconds = -limit;
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  // The same guard as in FromUnixSeconds, counted in milliseconds.
  const std::int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond + 1;
  if (milliseconds > limit) milliseconds = limit;
  if (milliseconds < -limit) milliseconds = -limit;
  return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

// Reads the ticks as they are, whatever the kind. ToUniversalTime depends on this to get the
// wall-clock reading in seconds. Half a second before 1970 gives -1, not 0.
std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerSecond); }
std::int64_t DateTime::ToUnixMilliseconds() const {
  return FloorDiv(ticks_ - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToInvariantText() const {
  int y, m, d;
  Civil(y, m, d);
  char buffer[32];
  // Drops the fraction and the kind, so a value read back through ParseInvariant is cut to whole
  // seconds and Unspecified.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
  return buffer;
}

std::string DateTime::ToIsoText() const {
  int y, m, d;
  Civil(y, m, d);
  char buffer[48];
  // Only Utc gets a suffix; a Local value therefore comes back from ParseIso as Unspecified.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", y, m, d, Hour(), Minute(), Second(),
                static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
  return buffer;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  int month, day, year, hour, minute, second;
  // These reads check only the shape of the text. Ranges are left to TryCreate at the end, so
  // month 13 gets through here and is refused there.
  if (!ReadDigits(text, i, 1, 2, month) || !ReadChar(text, i, '/')) return std::nullopt;
  if (!ReadDigits(text, i, 1, 2, day) || !ReadChar(text, i, '/')) return std::nullopt;
  if (!ReadDigits(text, i, 4, 4, year) || !ReadChar(text, i, ' ')) return std::nullopt;
  while (ReadChar(text, i, ' ')) {
  }
  if (!ReadDigits(text, i, 1, 2, hour) || !ReadChar(text, i, ':')) return std::nullopt;
  if (!ReadDigits(text, i, 1, 2, minute) || !ReadChar(text, i, ':')) return std::nullopt;
  // The text must end right after the seconds, which is what refuses a fraction or a trailing
  // "PM".
  if (!ReadDigits(text, i, 1, 2, second) || i != text.size()) return std::nullopt;
  return TryCreate(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t i = 0;
  int year, month, day, hour, minute, second;
  if (!ReadDigits(text, i, 4, 4, year) || !ReadChar(text, i, '-')) return std::nullopt;
  if (!ReadDigits(text, i, 2, 2, month) || !ReadChar(text, i, '-')) return std::nullopt;
  if (!ReadDigits(text, i, 2, 2, day)) return std::nullopt;
  // Either one space or a capital T separates date and time.
  if (!ReadChar(text, i, ' ') && !ReadChar(text, i, 'T')) return std::nullopt;
  if (!ReadDigits(text, i, 2, 2, hour) || !ReadChar(text, i, ':')) return std::nullopt;
  if (!ReadDigits(text, i, 2, 2, minute) || !ReadChar(text, i, ':')) return std::nullopt;
  if (!ReadDigits(text, i, 2, 2, second)) return std::nullopt;
  std::int64_t fractionTicks = 0;
  if (ReadChar(text, i, '.')) {
    const std::size_t start = i;
    int digit = 0;
    std::int64_t unit = TimeSpan::TicksPerSecond / 10;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 + 5 * 100000 = 2500000
    // ticks. An eighth digit stays unread and makes the end-of-text check fail.
    while (i - start < 7 && ReadDigits(text, i, 1, 1, digit)) {
      fractionTicks += digit * unit;
      unit /= 10;
    }
    // A point with no digit after it is refused.
    if (i == start) return std::nullopt;
  }
  const DateTimeKind kind = ReadChar(text, i, 'Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  if (i != text.size()) return std::nullopt;
  auto made = TryCreate(year, month, day, hour, minute, second, 0, kind);
  if (!made) return std::nullopt;
  // TryCreate takes nothing finer than milliseconds, so the fraction is added afterwards; AddTicks
  // keeps the kind.
  return made->AddTicks(fractionTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // No text fits both forms, since one needs a slash after one or two digits and the other starts
  // with four digits, so the order cannot change the result.
  if (auto invariant = ParseInvariant(text)) return invariant;
  return ParseIso(text);
}

// ---- WallClock ----

DateTime WallClock::UtcNow() {
  if (g_clock.fixed) return g_clock.utc;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock's own unit differs between platforms, so it is converted to 100 ns units
  // before being added to the epoch ticks.
  const auto hundredNanos = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceEpoch);
  return DateTime(DateTime::UnixEpochTicks + hundredNanos.count(), DateTimeKind::Utc);
}

// Now, Today and UtcToday all derive from UtcNow, so a fixed clock governs them too. Today and
// UtcToday can be different dates when the local zone is off UTC.
DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }
DateTime WallClock::Today() { return Now().Date(); }
DateTime WallClock::UtcToday() { return UtcNow().Date(); }

void WallClock::SetFixed(DateTime utc) {
  g_clock.fixed = true;
  // Relabels the value as Utc without converting it, so the caller must pass a UTC time.
  g_clock.utc = utc.SpecifyKind(DateTimeKind::Utc);
  Runtime* runtime = Runtime::TryCurrent();
  // Fixing the clock again under the same runtime adds no second hook. With no current runtime no
  // hook is registered by this call.
  if (runtime && runtime != g_clock.resetWith) {
    g_clock.resetWith = runtime;
    runtime->AddResetHook([] {
      g_clock.fixed = false;
      // Forgetting the runtime lets the next one register its own hook, even if it is created at
      // the same address.
      g_clock.resetWith = nullptr;
    });
  }
}

void WallClock::Advance(TimeSpan span) {
  // A negative span moves the clock back; the result stays within the DateTime range.
  if (g_clock.fixed) g_clock.utc = g_clock.utc.Add(span);
}

// Leaves resetWith set, because the hook is still registered and a later SetFixed under the same
// runtime relies on it.
void WallClock::UseSystem() { g_clock.fixed = false; }
bool WallClock::IsFixed() { return g_clock.fixed; }

}  // namespace engine
