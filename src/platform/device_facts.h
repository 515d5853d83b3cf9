#pragma once
// What the game is told about the device: display, system, language and region,
// the local date-time and its clock format, and returns from the background.
// Date-times are OLE Automation dates: days since 1899-12-30 00:00, the fraction
// being the time of day.
#include <string>

namespace zv {

struct LocaleCode {
  std::string language = "en";  // lower case, "en" when unknown
  std::string region;            // upper case, may be empty
  bool operator==(const LocaleCode& o) const { return language == o.language && region == o.region; }
};

// "zh_TW.UTF-8" -> zh, TW; "ja" -> ja, ""; "C", "POSIX", empty or unreadable -> en, "".
LocaleCode parse_locale(const std::string& text);
// True when the text names a language ("ja", "zh_TW", "pt-BR").
bool is_locale_code(const std::string& text);
// From LC_ALL, then LC_MESSAGES, then LANG; the first that is set and not empty.
LocaleCode system_locale();
// A valid override ("--lang zh_TW") wins over the system's locale.
LocaleCode choose_locale(const std::string& override_code);

const char* os_type();  // "linux", "windows" or "macos"

// A strftime time format shows a 12-hour clock when it uses the AM/PM mark.
bool is_twelve_hour_format(const std::string& t_fmt);
// From the user's LC_TIME locale, without changing the process's locale.
bool system_uses_twelve_hour();

double ole_from_civil(int year, int month, int day, int hour, int minute, double second);
// The day of a date-time as "YYYY-MM-DD"; empty for a value no calendar holds.
std::string date_text(double ole);
// "YYYY-MM-DD HH:MM:SS", each field in range; anything else is refused.
bool parse_date_time(const std::string& text, double& ole);
// Whole seconds from `from` to `to`, rounded down; the difference is first rounded
// to the millisecond, so 29.9999999 s of accumulated frames count as 30.
long seconds_between(double from, double to);
// The clock second (0..59) of a date-time.
int second_of(double ole);

class DeviceClock {
 public:
  static DeviceClock system();
  // Starts at `ole` and moves only through advance_seconds(), for headless runs.
  static DeviceClock virtual_at(double ole);

  bool is_virtual() const { return virtual_; }
  double now() const;
  void advance_seconds(double seconds);  // ignored by the system clock
  // Moves a virtual clock to `ole` (a window's clock that drifted from the real one).
  void set_now(double ole);

 private:
  bool virtual_ = false;
  double start_ = 0;
  double elapsed_seconds_ = 0;
};

struct DeviceFacts {
  int display_width = 0;
  int display_height = 0;
  std::string os_type;
  std::string language = "en";
  std::string region;
  bool twelve_hour = false;
  DeviceClock clock = DeviceClock::system();

  double now() const { return clock.now(); }
  // Anything but a phone's system: desktop conventions (a quit entry, say) apply.
  bool desktop() const { return os_type != "ios" && os_type != "android"; }
  // A page in a browser ("web") is closed with its tab: quitting would only freeze it.
  bool has_quit_entry() const { return desktop() && os_type != "web"; }

  // Set by the app when the window comes back to the foreground; the first reader
  // takes it.
  void note_returned_from_background() { returned_from_background_ = true; }
  bool take_returned_from_background() {
    bool r = returned_from_background_;
    returned_from_background_ = false;
    return r;
  }

 private:
  bool returned_from_background_ = false;
};

// OS type, locale (with the override) and clock format from the system; the app
// fills in the display size and, for headless runs, a virtual clock.
DeviceFacts device_facts_from_system(const std::string& lang_override);

}  // namespace zv
