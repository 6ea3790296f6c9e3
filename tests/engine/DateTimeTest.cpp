// Tests of the platform layer: dates, time spans, their invariant texts, time-zone conversion
// and the wall clock that cool-downs and daily rewards read.
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "support/RuntimeFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Sets TZ for one test and puts the previous value back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once setenv changes the variable. The C library picks up the new zone through tzset.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // TZ belongs to the whole process, so it must be restored before another test reads local time.
  // The second tzset is needed because changing the variable alone need not change the zone in
  // use.
  ~ZoneScope() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was unset, so the destructor removes the variable again rather than leaving an
  // empty one, which is a different setting.
  std::optional<std::string> previous_;
};

TEST(DateTimeTest, ComponentsOfADate) {
  const DateTime d(2024, 2, 29, 13, 45, 30);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 0);
  EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
  // January's 31 days plus 29 in February make 60; the count starts at 1.
  EXPECT_EQ(d.DayOfYear(), 60);
  EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(13, 45, 30));
}

TEST(DateTimeTest, RangeEnds) {
  const DateTime min = DateTime::MinValue();
  EXPECT_EQ(min.Ticks(), 0);
  EXPECT_EQ(min.Year(), 1);
  EXPECT_EQ(min.Month(), 1);
  EXPECT_EQ(min.Day(), 1);
  // Weekdays count from Sunday as 0, so Monday is 1 and the Thursday tested above is 4.
  EXPECT_EQ(min.DayOfWeek(), 1);  // a Monday
  const DateTime max = DateTime::MaxValue();
  EXPECT_EQ(max.Year(), 9999);
  EXPECT_EQ(max.Month(), 12);
  EXPECT_EQ(max.Day(), 31);
  EXPECT_EQ(max.Hour(), 23);
  EXPECT_EQ(max.Millisecond(), 999);
  EXPECT_EQ(max.Date(), DateTime(9999, 12, 31));
}

TEST(DateTimeTest, LeapYearsAndDayOfYear) {
  // Century years are leap years only when divisible by 400, which separates 1900 and 2100 from
  // 2000.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_FALSE(DateTime::IsLeapYear(2100));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  // A month outside 1 to 12 gives 0 days instead of throwing.
  EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
  struct Case {
    int year, month, day, dayOfYear;
  };
  // March 1 is the first date the leap day shifts: 31 + 28 + 1 = 60 in 2023 but 31 + 29 + 1 = 61
  // in 2024.
  const Case cases[] = {{2023, 1, 1, 1},   {2023, 3, 1, 60},  {2024, 3, 1, 61},
                        {2023, 12, 31, 365}, {2024, 12, 31, 366}, {2000, 12, 31, 366}, {1900, 12, 31, 365}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime(c.year, c.month, c.day).DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateTimeTest, CalendarRoundTripsEveryDayOfFourCenturies) {
  DateTime day(1600, 1, 1);
  int expectedWeekday = day.DayOfWeek();
  // The Gregorian calendar repeats after 400 years, which hold 400 * 365 + 97 = 146097 days, so
  // the loop ends exactly on 2000-01-01.
  for (int i = 0; i < 146097; ++i) {
    const auto rebuilt = DateTime::TryCreate(day.Year(), day.Month(), day.Day());
    // ASSERT stops at the first bad day; otherwise an empty result would be dereferenced below and
    // one error could print thousands of failures.
    ASSERT_TRUE(rebuilt.has_value());
    ASSERT_EQ(*rebuilt, day);
    ASSERT_EQ(day.DayOfWeek(), expectedWeekday);
    day = day.AddDays(1);
    expectedWeekday = (expectedWeekday + 1) % 7;
  }
  EXPECT_EQ(day, DateTime(2000, 1, 1));
}

TEST(DateTimeTest, NonexistentDatesFailCleanly) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  // A row breaks a single field, so a failure points at one check. Years 0 and 10000 sit just
  // outside the range of 1 to 9999, and hour 24 and second 60 are refused rather than carried
  // over.
  const Case cases[] = {{2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                        {2024, 0, 1, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {0, 1, 1, 0, 0, 0},
                        {10000, 1, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
  // The constructor reports by exception the same kind of bad date for which TryCreate returns an
  // empty optional.
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAcrossDayAndYearBoundaries) {
  EXPECT_EQ(DateTime(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 2, 28, 12, 0, 0).AddDays(1), DateTime(2024, 2, 29, 12, 0, 0));
  EXPECT_EQ(DateTime(2023, 2, 28, 12, 0, 0).AddDays(1), DateTime(2023, 3, 1, 12, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-1), DateTime(2024, 2, 29, 23, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(-0.5), DateTime(2023, 12, 31, 23, 59, 30));
  // There are 10000 ticks in a millisecond, so 1.5 ms is 15000 ticks: the fraction is kept, not
  // rounded to whole milliseconds.
  EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(1.5).Ticks() - DateTime(2024, 1, 1).Ticks(), 15000);
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).Days(), 2);
  EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), 366.0);
  // Whole days between two instants count calendar days, not 24-hour periods.
  const DateTime lateEvening(2024, 5, 1, 23, 59, 0);
  const DateTime earlyMorning(2024, 5, 2, 0, 1, 0);
  // The instants are two minutes apart, which is zero whole days. Taking Date() on both sides
  // first drops the time and leaves a difference of one day.
  EXPECT_EQ((earlyMorning - lateEvening).Days(), 0);
  EXPECT_EQ((earlyMorning.Date() - lateEvening.Date()).Days(), 1);
  // A second has 10000000 ticks, so this is the last tick before midnight and must still belong to
  // May 1.
  EXPECT_EQ(DateTime(2024, 5, 1, 23, 59, 59).AddTicks(9999999).Date(), DateTime(2024, 5, 1));
  EXPECT_EQ(DateTime(2024, 5, 1) + TimeSpan::FromSeconds(180) - TimeSpan(0, 3, 0), DateTime(2024, 5, 1));
}

TEST(DateTimeTest, AdditionClampsAtTheRangeEnds) {
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  // Adding this to the current ticks would overflow a signed 64-bit integer, so the limit has to
  // be tested before the sum is formed.
  EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
  // 1e300 days does not fit in 64-bit ticks at all, so a plain conversion would be undefined. NaN,
  // in the next case, counts as adding nothing.
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(std::nan("")), DateTime(2024, 1, 1));
}

TEST(DateTimeTest, ComparisonIgnoresKind) {
  const DateTime utc = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  // Equality looks at the ticks alone, so equal clock readings match even when their kinds name
  // different zones.
  EXPECT_EQ(utc, DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_LT(utc, utc.AddTicks(1));
  EXPECT_GT(utc, DateTime::MinValue());
  EXPECT_EQ(utc.SpecifyKind(DateTimeKind::Local).Kind(), DateTimeKind::Local);
  // Arithmetic hands the kind on to its result; losing it would change how a later zone conversion
  // reads the value.
  EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, TimeSpanComponentsAndTotals) {
  // Four arguments mean days, hours, minutes and seconds, while three, as in TimeSpan(0, 3, 0),
  // start at hours.
  const TimeSpan span(1, 2, 5, 9);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 5);
  EXPECT_EQ(span.Seconds(), 9);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 5.0 / 60 + 9.0 / 3600);
  const TimeSpan countdown = TimeSpan::FromHours(26);
  // Hours() is the part left over after whole days, 26 - 24 = 2, whereas the Total functions
  // express the entire span in one unit. A countdown longer than a day needs the latter.
  EXPECT_EQ(countdown.Hours(), 2);
  EXPECT_EQ(countdown.TotalMinutes(), 26 * 60.0);
  const TimeSpan negative = TimeSpan::FromSeconds(-90);
  // Parts are cut toward zero and carry the span's sign: -90 seconds is -1 minute and -30 seconds,
  // not -2 minutes and +30.
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_EQ(negative.Duration(), TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Milliseconds(), 500);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00016).Ticks(), 2);  // rounded to the nearest tick
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromMinutes(3), TimeSpan::FromSeconds(180));
  EXPECT_EQ(TimeSpan::FromDays(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // The lowest 64-bit value has no positive counterpart, so negating it has to clamp to the
  // maximum instead of overflowing.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
  EXPECT_EQ(span.ToText(), "1.02:05:09");
  EXPECT_EQ(negative.ToText(), "-00:01:30");
  // A fraction is written with seven digits, one per decimal place down to a tick, and is left out
  // when it is zero, as in the two texts above.
  EXPECT_EQ(TimeSpan::FromSeconds(0.5).ToText(), "00:00:00.5000000");
}

TEST(DateTimeTest, UnixTimes) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
  EXPECT_EQ(DateTime::FromUnixSeconds(-1), DateTime(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20).ToUnixSeconds(), 1700000000);
  // This instant is half a second before the epoch, at -0.5 s. Rounding down gives -1, where plain
  // integer division would give 0 and put it on the wrong side.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).AddMilliseconds(500).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).Millisecond(), 500);
  // 15999 ticks are 1.5999 ms, and the unfinished millisecond is dropped.
  EXPECT_EQ(DateTime(1970, 1, 1).AddTicks(15999).ToUnixMilliseconds(), 1);
  // Scaling these seconds to ticks would overflow, so the conversion has to clamp as the Add
  // functions do.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
}

TEST(DateTimeTest, InvariantTextRoundTrip) {
  const DateTime d(2024, 3, 5, 7, 8, 9);
  // The month comes first and the hour runs from 0 to 23, with two digits for both.
  EXPECT_EQ(d.ToInvariantText(), "03/05/2024 07:08:09");
  EXPECT_EQ(DateTime::ParseInvariant(d.ToInvariantText()), d);
  EXPECT_EQ(DateTime::ParseInvariant("03/05/2024 07:08:09")->Kind(), DateTimeKind::Unspecified);
  // The fraction of a second and the kind do not travel.
  const DateTime precise = DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddMilliseconds(999);
  // The 999 ms are cut off, not rounded; rounding would move the text to the next year.
  EXPECT_EQ(DateTime::ParseInvariant(precise.ToInvariantText()), DateTime(2024, 12, 31, 23, 59, 59));
  EXPECT_EQ(DateTime::MinValue().ToInvariantText(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::ParseInvariant("01/01/0001 00:00:00"), DateTime::MinValue());
}

TEST(DateTimeTest, InvariantParseTable) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Fields may drop their leading zero, and blanks around the text are allowed. Beyond that the
  // form is strict: a two-digit year, a three-digit month, a missing time, a PM mark or a fraction
  // makes the parse fail, as does a date that is well formed but not in the calendar.
  const Case cases[] = {
      {"3/5/2024 7:08:09", DateTime(2024, 3, 5, 7, 8, 9)},
      {"3/5/2024 7:8:9", DateTime(2024, 3, 5, 7, 8, 9)},
      {" 12/31/1999 23:59:59 ", DateTime(1999, 12, 31, 23, 59, 59)},
      {"02/29/2024 00:00:00", DateTime(2024, 2, 29)},
      {"02/29/2023 00:00:00", std::nullopt},
      {"02/30/2024 00:00:00", std::nullopt},
      {"13/01/2024 00:00:00", std::nullopt},
      {"00/01/2024 00:00:00", std::nullopt},
      {"03/05/2024 24:00:00", std::nullopt},
      {"03/05/2024 07:08:60", std::nullopt},
      {"03/05/24 07:08:09", std::nullopt},
      {"03/05/2024", std::nullopt},
      {"03/05/2024 07:08:09 PM", std::nullopt},
      {"03/05/2024 07:08:09.5", std::nullopt},
      {"003/05/2024 07:08:09", std::nullopt},
      {"2024-03-05 07:08:09", std::nullopt},
      {"", std::nullopt},
      {"garbage", std::nullopt},
  };
  // Whole optionals are compared, so a refused text matches nullopt and nothing is dereferenced.
  for (const Case& c : cases) EXPECT_EQ(DateTime::ParseInvariant(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DateTimeTest, DeviceFormFallback) {
  EXPECT_EQ(DateTime::ParseIso("2024-03-05 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
  const auto utc = DateTime::ParseIso("2024-03-05T07:08:09Z");
  ASSERT_TRUE(utc);
  EXPECT_EQ(*utc, DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
  // The seventh decimal is worth one tick, so seven digits read directly as 1234567 ticks. An
  // eighth digit is refused further down rather than silently cut.
  EXPECT_EQ(DateTime::ParseIso("2024-03-05T07:08:09.1234567")->Ticks() - DateTime(2024, 3, 5, 7, 8, 9).Ticks(), 1234567);
  EXPECT_EQ(DateTime::ParseIso("2024-03-05T07:08:09.5Z")->Millisecond(), 500);
  // Unlike the invariant form, this one insists on two-digit fields.
  EXPECT_FALSE(DateTime::ParseIso("2024-3-5 07:08:09"));
  EXPECT_FALSE(DateTime::ParseIso("2024-02-30T00:00:00"));
  EXPECT_FALSE(DateTime::ParseIso("2024-03-05T07:08:09.12345678"));
  EXPECT_FALSE(DateTime::ParseIso("2024-03-05T07:08:09."));
  EXPECT_FALSE(DateTime::ParseIso("2024-03-05T07:08"));
  // Parse tries the invariant form first, then the device form.
  EXPECT_EQ(DateTime::Parse("03/05/2024 07:08:09"), DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09Z"), DateTime(2024, 3, 5, 7, 8, 9));
  // Day-first text with dots fits neither form, and Parse does not guess.
  EXPECT_FALSE(DateTime::Parse("05.03.2024 07:08:09"));
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).ToIsoText(), "2024-03-05T07:08:09.0000000Z");
}

TEST(DateTimeTest, ZoneConversionFollowsTz) {
  {
    ZoneScope zone("UTC0");
    const DateTime utc(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), utc);
    // The offset is zero, yet the result must still be marked Local, or a later conversion would
    // treat it as UTC.
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  }
  {
    ZoneScope zone("XST-3");  // three hours east of UTC, no daylight saving
    const DateTime utc(2024, 1, 1, 22, 30, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    // 22:30 plus three hours crosses midnight, so the date moves as well.
    EXPECT_EQ(local, DateTime(2024, 1, 2, 1, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 1, 1).ToLocalTime(), DateTime(2024, 1, 1, 3, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime(), DateTime(2023, 12, 31, 21, 0, 0));
    // A value already marked Local is returned unchanged; shifting it again would add the offset
    // twice.
    EXPECT_EQ(local.ToLocalTime(), local);
  }
  {
    // Standard time is one hour east of UTC and summer time two, running from the last Sunday of
    // March to the last Sunday of October. Noon UTC is therefore 13 in January and 14 in July.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime().Hour(), 13);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 14);
    // The offset must come from the date being converted, not from today's, or one of these two
    // round trips would be off by an hour.
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(winter.ToLocalTime().ToUniversalTime(), winter);
    // Sub-second ticks survive both ways.
    EXPECT_EQ(summer.AddTicks(123).ToLocalTime().ToUniversalTime(), summer.AddTicks(123));
  }
}

class WallClockTest : public testsupport::RuntimeTest {};

TEST_F(WallClockTest, FixedClockAndAdvance) {
  ZoneScope zone("XST-3");
  // The value has no kind, and the clock takes it as UTC and reports it as such.
  engine::WallClock::SetFixed(DateTime(2024, 5, 1, 22, 0, 0));
  EXPECT_TRUE(engine::WallClock::IsFixed());
  EXPECT_EQ(engine::WallClock::UtcNow(), DateTime(2024, 5, 1, 22, 0, 0));
  EXPECT_EQ(engine::WallClock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(engine::WallClock::Now(), DateTime(2024, 5, 2, 1, 0, 0));
  // In a zone three hours ahead, 22:00 UTC on May 1 is 01:00 on May 2, so the local and UTC days
  // differ. Code that grants something once a day must stick to one of them.
  EXPECT_EQ(engine::WallClock::Today(), DateTime(2024, 5, 2));
  EXPECT_EQ(engine::WallClock::UtcToday(), DateTime(2024, 5, 1));
  engine::WallClock::Advance(TimeSpan::FromHours(3));
  EXPECT_EQ(engine::WallClock::UtcNow(), DateTime(2024, 5, 2, 1, 0, 0));
  engine::WallClock::UseSystem();
  EXPECT_FALSE(engine::WallClock::IsFixed());
  EXPECT_GT(engine::WallClock::UtcNow(), DateTime(2024, 1, 1));
}

TEST_F(WallClockTest, FixedClockEndsWithItsRuntime) {
  {
    // While this runtime lives inside the fixture's own, the fixed clock belongs to it, and its
    // end must bring the system clock back.
    engine::Runtime inner;
    engine::WallClock::SetFixed(DateTime(2030, 1, 1));
    engine::WallClock::SetFixed(DateTime(2031, 1, 1));  // one reset for the runtime is enough
    EXPECT_EQ(engine::WallClock::UtcNow(), DateTime(2031, 1, 1));
  }
  EXPECT_FALSE(engine::WallClock::IsFixed());
  // This one is set while the fixture's runtime is current, so starting another runtime must not
  // clear it.
  engine::WallClock::SetFixed(DateTime(2032, 1, 1));
  engine::Runtime next;
  EXPECT_TRUE(engine::WallClock::IsFixed());  // still the outer runtime's clock
}

}  // namespace
