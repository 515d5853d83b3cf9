/*
 * Checks locale parsing and choice, twelve-hour detection, day-number dates with their text form,
 * and the clock and facts built on them. Most tests run a table of inputs through one function and
 * put the input in the failure message, so a broken row names itself. Tests that read the
 * environment use a fixture that saves three variables and puts them back. The date tests build on
 * each other: civil dates give exact day numbers, the parser is compared with those, and the clock
 * tests measure elapsed time with seconds_between.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device_facts.h"

namespace {

using namespace zv;

// The language comes out in lower case and the region in upper, and anything after a dot or an at
// sign is dropped. A script part is skipped, so zh-Hant-TW gives zh and TW. Malformed text falls
// back to en as a whole: zh_T1 does not keep its valid zh.
TEST(Locale, ParsedFromSystemNamesAndShortCodes) {
  const struct {
    const char* text;
    const char* language;
    const char* region;
  } cases[] = {
      {"zh_TW.UTF-8", "zh", "TW"}, {"zh_CN.UTF-8", "zh", "CN"},     {"ja_JP", "ja", "JP"},
      {"ja", "ja", ""},            {"ko_KR.eucKR", "ko", "KR"},     {"de_DE@euro", "de", "DE"},
      {"sr_RS.UTF-8@latin", "sr", "RS"}, {"pt-BR", "pt", "BR"},     {"zh-Hant-TW", "zh", "TW"},
      {"zh_tw", "zh", "TW"},       {"EN", "en", ""},                {"es_419", "es", "419"},
      {"C", "en", ""},             {"POSIX", "en", ""},             {"", "en", ""},
      {"C.UTF-8", "en", ""},       {"1234", "en", ""},              {"english_US", "en", ""},
      {"zh_TW_extra", "en", ""},   {"zh_", "en", ""},               {"zh_T1", "en", ""},
  };
  for (const auto& c : cases) {
    LocaleCode code = parse_locale(c.text);
    EXPECT_EQ(code.language, c.language) << "'" << c.text << "'";
    EXPECT_EQ(code.region, c.region) << "'" << c.text << "'";
  }
}

// Sets (or, with nullptr, unsets) the locale variables for one test.
class LocaleEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* v = getenv(name);
      // The flag tells an unset variable from one set to empty text. The text is copied because a
      // later setenv may invalidate the pointer from getenv.
      saved_.push_back(v ? std::make_pair(true, std::string(v)) : std::make_pair(false, std::string()));
    }
  }
  void TearDown() override {
    // Index i pairs saved_ with kNames, since SetUp pushed one entry per name in the same order.
    for (size_t i = 0; i < 3; ++i) {
      if (saved_[i].first)
        setenv(kNames[i], saved_[i].second.c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  static void set(const char* all, const char* messages, const char* lang) {
    const char* values[] = {all, messages, lang};
    for (size_t i = 0; i < 3; ++i) {
      if (values[i])
        setenv(kNames[i], values[i], 1);
      else
        unsetenv(kNames[i]);
    }
  }
  // The order is the order of precedence the tests expect, and set() takes its arguments in it.
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<bool, std::string>> saved_;
};

// Empty text counts as unset and the search moves on, but C is a real answer: it ends the search
// with en even though LC_MESSAGES names ja_JP.
TEST_F(LocaleEnv, FirstSetVariableWinsAndAnEmptyOneIsSkipped) {
  set("zh_TW.UTF-8", "ja_JP", "de_DE");
  EXPECT_EQ(system_locale(), (LocaleCode{"zh", "TW"}));
  set("", "ja_JP.UTF-8", "de_DE");
  EXPECT_EQ(system_locale(), (LocaleCode{"ja", "JP"}));
  set(nullptr, nullptr, "ko_KR");
  EXPECT_EQ(system_locale(), (LocaleCode{"ko", "KR"}));
  set(nullptr, nullptr, nullptr);
  EXPECT_EQ(system_locale(), (LocaleCode{"en", ""}));
  set("C", "ja_JP", nullptr);
  EXPECT_EQ(system_locale(), (LocaleCode{"en", ""})) << "LC_ALL=C means the C locale";
}

TEST_F(LocaleEnv, AValidOverrideWinsOverTheSystem) {
  set(nullptr, nullptr, "de_DE.UTF-8");
  EXPECT_EQ(choose_locale("zh_TW"), (LocaleCode{"zh", "TW"}));
  EXPECT_EQ(choose_locale("ja"), (LocaleCode{"ja", ""}));
  EXPECT_EQ(choose_locale(""), (LocaleCode{"de", "DE"}));
  // An override that does not parse must fall through to the system's locale, not to the parser's
  // own fallback of en.
  EXPECT_EQ(choose_locale("not a code"), (LocaleCode{"de", "DE"}));
  DeviceFacts f = device_facts_from_system("zh_MO");
  EXPECT_EQ(f.language, "zh");
  EXPECT_EQ(f.region, "MO");
  EXPECT_STREQ(f.os_type.c_str(), os_type());
}

// Flags and modifiers between the percent sign and the letter are stepped over, so %-I and %Op
// count. A doubled percent is a literal one, which makes the p in "%%p %H" plain text, and a lone
// percent at the end is no mark.
TEST(ClockFormat, TwelveHourWhenTheFormatUsesAnAmPmMark) {
  const struct {
    const char* fmt;
    bool twelve;
  } cases[] = {{"%H:%M:%S", false}, {"%T", false},      {"", false},          {"%r", true},
               {"%I:%M:%S %p", true}, {"%l:%M %P", true}, {"%%p %H", false},    {"%p", true},
               {"%H.%M %", false},  {"%-I:%M", true},   {"%Op %H", true}};
  for (const auto& c : cases) EXPECT_EQ(is_twelve_hour_format(c.fmt), c.twelve) << "'" << c.fmt << "'";
}

// Day 0 is 30 December 1899 and the time of day is the fraction, so 18:00 adds 0.75. 1 March 1900
// is 2 + 31 + 28 = 61. Exact comparison works because whole days, halves and quarters have exact
// binary forms.
TEST(OleDate, KnownDates) {
  EXPECT_EQ(ole_from_civil(1899, 12, 30, 0, 0, 0), 0.0);
  EXPECT_EQ(ole_from_civil(1899, 12, 31, 0, 0, 0), 1.0);
  EXPECT_EQ(ole_from_civil(1900, 1, 1, 0, 0, 0), 2.0);
  EXPECT_EQ(ole_from_civil(1900, 3, 1, 0, 0, 0), 61.0) << "1900 was no leap year";
  EXPECT_EQ(ole_from_civil(2000, 1, 1, 0, 0, 0), 36526.0);
  EXPECT_EQ(ole_from_civil(2026, 12, 23, 12, 0, 0), 46379.5);
  EXPECT_EQ(ole_from_civil(2026, 12, 23, 18, 0, 0), 46379.75);
  EXPECT_EQ(ole_from_civil(2024, 3, 1, 0, 0, 0) - ole_from_civil(2024, 2, 28, 0, 0, 0), 2.0);
}

TEST(OleDate, ParsesTheOneFormatAndRefusesTheRest) {
  double ole = -1;
  ASSERT_TRUE(parse_date_time("2026-12-23 12:00:00", ole));
  EXPECT_EQ(ole, 46379.5);
  ASSERT_TRUE(parse_date_time("2024-02-29 23:59:59", ole));
  // 23 * 3600 + 59 * 60 + 59 = 86399. The difference is taken in seconds because this time of day
  // has no exact binary fraction.
  EXPECT_EQ(seconds_between(ole_from_civil(2024, 2, 29, 0, 0, 0), ole), 86399);

  // Several rows have the right length of 19 characters but a blank, a sign or a dash in the wrong
  // place, so a length check followed by a lenient number reader would let them in.
  const char* bad[] = {"",
                       "2026-12-23",
                       "2026-12-23 12:00",
                       "2026-13-01 00:00:00",
                       "2026-00-01 00:00:00",
                       "2026-12-00 00:00:00",
                       "2026-02-29 00:00:00",
                       "2026-04-31 00:00:00",
                       "2026-12-23 24:00:00",
                       "2026-12-23 12:60:00",
                       "2026-12-23 12:00:60",
                       "2026-12-23T12:00:00",
                       "2026-12-23 12:00:00 ",
                       " 2026-12-23 12:00:0",
                       "abcd-ef-gh ij:kl:mn",
                       "+026-12-23 12:00:00",
                       "2026-1-023 12:00:00"};
  for (const char* b : bad) {
    double out = 123;
    EXPECT_FALSE(parse_date_time(b, out)) << "'" << b << "'";
    EXPECT_EQ(out, 123) << "untouched on failure";
  }
}

// 29.9999999 s rounds to 30000 ms and gives 30, while 29.4 stays 29400 ms and gives 29. The last
// step goes down, not towards zero, so -0.5 gives -1.
TEST(OleDate, SecondsBetweenRoundsToTheMillisecondThenDown) {
  double a = ole_from_civil(2026, 12, 23, 12, 0, 0);
  const struct {
    double seconds;
    long whole;
  } cases[] = {{30, 30}, {29.9999999, 30}, {29.4, 29}, {0.0004, 0}, {0, 0}, {-0.5, -1}, {10800, 10800}};
  // Near day 46379 a double steps by a bit under a microsecond, so 30 added seconds may come back
  // slightly short; rounding to the millisecond hides that.
  for (const auto& c : cases) EXPECT_EQ(seconds_between(a, a + c.seconds / 86400.0), c.whole) << c.seconds;
  EXPECT_EQ(seconds_between(0, a), 4007188800L) << "0 stands for long ago";
}

// Converting NaN or a double beyond the integer's range is undefined in C++, so such input has to
// be caught before the conversion. Only sign and size are checked for huge values; NaN must give
// 0.
TEST(OleDate, DamagedTimestampsGiveBoundedAnswers) {
  double a = 46379.5;
  EXPECT_GT(seconds_between(-1e300, a), 1000000000000L);
  EXPECT_LT(seconds_between(1e300, a), -1000000000000L);
  EXPECT_EQ(seconds_between(std::nan(""), a), 0);
  EXPECT_EQ(second_of(std::nan("")), 0);
  int s = second_of(1e300);
  EXPECT_TRUE(s >= 0 && s < 60);
}

TEST(OleDate, ClockSecond) {
  EXPECT_EQ(second_of(ole_from_civil(2026, 12, 23, 12, 34, 56)), 56);
  EXPECT_EQ(second_of(ole_from_civil(2026, 12, 23, 0, 0, 0)), 0);
  // The day number is negative here, and a remainder that keeps the sign would give a negative
  // second.
  EXPECT_EQ(second_of(ole_from_civil(1899, 12, 29, 23, 59, 58)), 58) << "before the epoch";
}

// 5400 steps of 1/30 s make 180 s, with rounding error in the sum, so elapsed time goes through
// seconds_between. One more frame gives 180.03, still 180 whole seconds, and a NaN step must leave
// the time alone.
TEST(DeviceClock, VirtualClockMovesOnlyWhenTold) {
  double start = 0;
  ASSERT_TRUE(parse_date_time("2026-12-23 12:34:59", start));
  DeviceClock c = DeviceClock::virtual_at(start);
  EXPECT_TRUE(c.is_virtual());
  EXPECT_EQ(c.now(), start);
  EXPECT_EQ(c.now(), start);
  for (int i = 0; i < 30 * 60 * 3; ++i) c.advance_seconds(1.0 / 30.0);  // three minutes of frames
  EXPECT_EQ(seconds_between(start, c.now()), 180);
  EXPECT_EQ(second_of(c.now()), 59);
  c.advance_seconds(1.0 / 30.0);
  EXPECT_EQ(seconds_between(start, c.now()), 180);
  c.advance_seconds(std::nan(""));
  EXPECT_EQ(seconds_between(start, c.now()), 180);
}

TEST(DeviceClock, SystemClockReadsThePresent) {
  DeviceClock c = DeviceClock::system();
  EXPECT_FALSE(c.is_virtual());
  double before = c.now();
  // A million seconds is over eleven days, so the one-day limit below would expose a clock that
  // had moved.
  c.advance_seconds(1e6);
  EXPECT_GT(before, ole_from_civil(2024, 1, 1, 0, 0, 0));
  EXPECT_LT(seconds_between(before, c.now()), 86400) << "advance does not move the system clock";
}

// Two notes before a take merge into one: this is a flag that taking clears, not a counter.
TEST(DeviceFacts, ReturnFromBackgroundIsTakenOnce) {
  DeviceFacts f;
  EXPECT_FALSE(f.take_returned_from_background());
  f.note_returned_from_background();
  f.note_returned_from_background();
  EXPECT_TRUE(f.take_returned_from_background());
  EXPECT_FALSE(f.take_returned_from_background());
}

}  // namespace
