/*
 * Works out the device's language, region, clock format and local time, and holds the date
 * arithmetic around them. Locale text from the override or the environment passes through
 * split_locale, so both follow the same rules. Calendar dates become day counts from 1970 in
 * days_from_civil, and ole_from_civil moves them to the 1899-12-30 origin. Differences and clock
 * seconds are rounded to the millisecond before whole seconds are taken. DeviceClock either reads
 * the system time or adds advanced seconds to a fixed start.
 */
#include "platform/device_facts.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

namespace zv {

namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// An empty string passes, so callers check the length as well.
bool all_of(const std::string& s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

struct LocaleParts {
  bool valid = false;
  LocaleCode code;
};

// language[_REGION][.codeset][@modifier]; '-' is taken for '_' and a script
// part ("zh-Hant-TW") is skipped.
LocaleParts split_locale(const std::string& full) {
  LocaleParts out;
  // The codeset and modifier are cut off first, so a '-' inside "UTF-8" cannot be taken for a
  // separator.
  std::string text = full.substr(0, full.find_first_of(".@"));
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '_' || c == '-')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  const std::string& lang = parts[0];
  // The length check turns away "C" and "POSIX", which then read as the default locale.
  if (lang.size() < 2 || lang.size() > 3 || !all_of(lang, is_alpha)) return out;
  // Four letters in second place are a script: "zh-Hant-TW" splits into zh, Hant, TW and leaves zh
  // and TW. Digits there are not a script, so the region check below refuses them.
  if (parts.size() > 1 && parts[1].size() == 4 && all_of(parts[1], is_alpha)) parts.erase(parts.begin() + 1);
  if (parts.size() > 2) return out;
  std::string region = parts.size() > 1 ? parts[1] : std::string();
  // A region is two letters or three digits, as in "es_419"; a separator with nothing after it
  // makes the whole text invalid.
  bool region_ok = parts.size() == 1 || (region.size() == 2 && all_of(region, is_alpha)) ||
                   (region.size() == 3 && all_of(region, is_digit));
  if (!region_ok) return out;
  out.valid = true;
  // LocaleCode starts with "en", which must go before letters are appended, or "ja" would become
  // "enja".
  out.code.language.clear();
  for (char c : lang) out.code.language += lower(c);
  for (char c : region) out.code.region += upper(c);
  return out;
}

// Howard Hinnant's days_from_civil: days since 1970-01-01 of a proleptic Gregorian date.
long long days_from_civil(long long y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last. The
  // era is a block of 400 years, or 146097 days, and is rounded down so that yoe stays in 0..399
  // for negative years too.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The month must be 1..12, as it indexes the table.
int days_in_month(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// The caller must make sure that the range lies inside the string; parse_date_time does so by its
// length check.
bool read_digits(const std::string& s, size_t at, size_t count, int& out) {
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!is_digit(s[i])) return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

constexpr double kMsPerDay = 86400000.0;

// Milliseconds, rounded, so that sums of frame lengths land on whole seconds.
double round_ms(double days) { return std::round(days * kMsPerDay); }

}  // namespace

LocaleCode parse_locale(const std::string& text) {
  LocaleParts p = split_locale(text);
  return p.valid ? p.code : LocaleCode{};
}

bool is_locale_code(const std::string& text) { return split_locale(text).valid; }

LocaleCode system_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first variable that is set decides, even when its value is unreadable: LC_ALL=C gives
    // "en" and LANG is not consulted.
    if (v && *v) return parse_locale(v);
  }
  return LocaleCode{};
}

LocaleCode choose_locale(const std::string& override_code) {
  if (is_locale_code(override_code)) return parse_locale(override_code);
  return system_locale();
}

const char* os_type() {
#if defined(__EMSCRIPTEN__)
  return "web";
#elif defined(_WIN32)
  return "windows";
#elif defined(__APPLE__)
  return "macos";
#else
  return "linux";
#endif
}

bool is_twelve_hour_format(const std::string& t_fmt) {
  for (size_t i = 0; i + 1 < t_fmt.size(); ++i) {
    if (t_fmt[i] != '%') continue;
    size_t j = i + 1;
    // Flags and modifiers between '%' and the letter are skipped, so "%-I" is seen as 'I'.
    while (j < t_fmt.size() && (t_fmt[j] == 'E' || t_fmt[j] == 'O' || t_fmt[j] == '-' ||
                                t_fmt[j] == '_' || t_fmt[j] == '0' || t_fmt[j] == '^' ||
                                t_fmt[j] == '#'))
      ++j;
    if (j >= t_fmt.size()) break;
    char c = t_fmt[j];
    if (c == 'p' || c == 'P' || c == 'r' || c == 'I' || c == 'l') return true;
    i = j;  // also steps over "%%"
  }
  return false;
}

bool system_uses_twelve_hour() {
  locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return false;  // locale not installed: 24-hour
  // The format text belongs to loc, so it must be examined before freelocale.
  bool twelve = is_twelve_hour_format(nl_langinfo_l(T_FMT, loc));
  freelocale(loc);
  return twelve;
}

// Fields are not checked here; parse_date_time checks its own first. Noon on 2024-01-01 is day
// 19723 from 1970, plus 25569, plus 0.5: 45292.5.
double ole_from_civil(int year, int month, int day, int hour, int minute, double second) {
  static const long long kOleEpoch = days_from_civil(1899, 12, 30);
  long long days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kOleEpoch;
  return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

std::string date_text(double ole) {
  // NaN, infinities and huge values must be turned away before the cast to an integer, which is
  // undefined for them.
  if (!std::isfinite(ole) || std::fabs(ole) > 3e6) return "";
  // The inverse of days_from_civil.
  long long z = static_cast<long long>(std::floor(ole)) - 25569 + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  const long long y = yoe + era * 400 + (m <= 2);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
  return buf;
}

bool parse_date_time(const std::string& text, double& ole) {
  // The length is tested first, which makes the fixed positions read here and below valid.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int y, mo, d, h, mi, s;
  if (!read_digits(text, 0, 4, y) || !read_digits(text, 5, 2, mo) || !read_digits(text, 8, 2, d) ||
      !read_digits(text, 11, 2, h) || !read_digits(text, 14, 2, mi) || !read_digits(text, 17, 2, s))
    return false;
  // The month is checked before days_in_month uses it. 2023-02-29 is refused, 2024-02-29 is
  // accepted, and ole is left unchanged on refusal.
  if (mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59) return false;
  ole = ole_from_civil(y, mo, d, h, mi, s);
  return true;
}

long seconds_between(double from, double to) {
  double ms = round_ms(to - from);
  // NaN would pass through both limits below and reach the cast; an infinite difference is caught
  // by them.
  if (std::isnan(ms)) return 0;
  double secs;
  if (std::fabs(ms) < 9e15) {  // exact in a double: floor-divide as integers
    long long m = static_cast<long long>(ms);
    long long q = m / 1000;
    // Integer division cuts toward zero, so a negative remainder needs one step down: -1500 ms
    // gives -1 with -500 left, hence -2.
    if (m % 1000 < 0) --q;
    secs = static_cast<double>(q);
  } else {
    secs = std::floor(ms / 1000.0);
  }
  // A damaged timestamp must not overflow the caller's arithmetic.
  constexpr double kMax = static_cast<double>(std::numeric_limits<long>::max() / 2);
  if (secs > kMax) return static_cast<long>(kMax);
  if (secs < -kMax) return static_cast<long>(-kMax);
  return static_cast<long>(secs);
}

int second_of(double ole) {
  if (!std::isfinite(ole)) return 0;
  // Rounded as in seconds_between, so 59.9996 s becomes 60000 ms and shows second 0 of the next
  // minute.
  double total = std::floor(round_ms(ole) / 1000.0);
  double s = std::fmod(total, 60.0);
  // fmod keeps the sign of its input: one second before the origin gives -1, which becomes 59.
  if (s < 0) s += 60.0;
  int r = static_cast<int>(s);
  return r >= 0 && r < 60 ? r : 0;
}

DeviceClock DeviceClock::system() { return DeviceClock(); }

DeviceClock DeviceClock::virtual_at(double ole) {
  DeviceClock c;
  c.virtual_ = true;
  c.start_ = std::isfinite(ole) ? ole : 0;
  return c;
}

double DeviceClock::now() const {
  // Elapsed time is summed in seconds and divided once, so short frames are not rounded away
  // against a large day number.
  if (virtual_) return start_ + elapsed_seconds_ / 86400.0;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  // tm_year counts from 1900 and tm_mon from 0. A leap second, reported as 60, is held at 59.
  return ole_from_civil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                        tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

void DeviceClock::advance_seconds(double seconds) {
  if (virtual_ && std::isfinite(seconds)) elapsed_seconds_ += seconds;
}

void DeviceClock::set_now(double ole) {
  if (!virtual_ || !std::isfinite(ole)) return;
  start_ = ole;
  // Seconds gathered before the move must be dropped, or they would be added to the new start.
  elapsed_seconds_ = 0;
}

DeviceFacts device_facts_from_system(const std::string& lang_override) {
  DeviceFacts f;
  f.os_type = os_type();
  LocaleCode code = choose_locale(lang_override);
  f.language = code.language;
  f.region = code.region;
  f.twelve_hour = system_uses_twelve_hour();
  f.clock = DeviceClock::system();
  return f;
}

}  // namespace zv
