/*
 * Checks how INI text is read, written and saved to disk. Most round-trip tests write into one
 * IniFile, turn it into text and load that into a second one, so the value must have travelled
 * through the text. Reads pass a default that differs from the expected value, which keeps a
 * fallback from passing for a real read. The tests that touch the disk each get a fresh folder
 * from a fixture, which removes it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/ini_file.h"

namespace {

using namespace zv;
namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "zv_ini_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so it needs writable text and dir_ can only
    // be taken after the call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have left the folder read-only, which would stop the removal, so the owner's
    // rights come back first. The error_code forms keep a failure here from throwing.
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return (fs::path(dir_) / name).string(); }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // caller goes on. Binary mode keeps the bytes as given.
  static void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir_;
};

// Shortest means 0.1 is not spelled out to 17 digits. 999999999999999 stays plain digits, while
// 1e16 takes an exponent.
TEST(IniReal, WrittenInTheShortestFormThatReadsBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {999999999999999.0, "999999999999999"},
      {1e16, "1e+16"},
      {0.1, "0.1"},
      {2.5, "2.5"},
      {-1.0, "-1"},
      {1.0, "1"},
      {0.0, "0"},
      {46379.5, "46379.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_real(c.value), c.text);
    double back = 0;
    ASSERT_TRUE(parse_real(format_real(c.value), back)) << c.text;
    EXPECT_EQ(back, c.value) << c.text;
  }
}

TEST(IniReal, ExtremeValuesSurviveAFileRoundTrip) {
  // These are the edges of the double range, the smallest subnormal, and values with many digits.
  // The added 0.25 is kept because doubles of that size step by 0.125.
  const double values[] = {1.0 / 3.0, 12345.678901234567, DBL_MAX, -DBL_MAX, DBL_MIN,
                           std::numeric_limits<double>::denorm_min(), 999999999999999.0 + 0.25,
                           -0.0, 46379.123456789};
  IniFile out;
  int i = 0;
  for (double v : values) EXPECT_TRUE(out.write_real("game", "k" + std::to_string(i++), v));
  IniFile in;
  ASSERT_TRUE(in.load_string(out.to_string()));
  // The counter restarts so that each value meets the key it was written under.
  i = 0;
  for (double v : values) {
    double back = in.read_real("game", "k" + std::to_string(i++), 12345);
    EXPECT_EQ(back, v);
    // -0.0 equals 0.0, so only the sign bit shows whether the minus survived.
    EXPECT_EQ(std::signbit(back), std::signbit(v));
  }
}

// The whole value must be a finite decimal number: 12abc is not read as 12, and 1e400 overflows.
// Hex, nan and inf are refused although strtod would take them.
TEST(IniReal, BadValuesGiveTheDefault) {
  const char* bad[] = {"garbage", "12abc", "nan", "NaN", "inf", "-inf", "infinity", "", "1e400",
                       "0x10", "1,5", "+-3", "--3", "++3", "1 2", "\"\"", "1e", "."};
  for (const char* v : bad) {
    IniFile ini;
    ASSERT_TRUE(ini.load_string(std::string("[game]\ngold = ") + v + "\n"));
    EXPECT_EQ(ini.read_real("game", "gold", -7), -7) << "value '" << v << "'";
  }
}

// Blanks around the value and one pair of quotes are removed before the number is parsed, and a
// single leading plus is allowed.
TEST(IniReal, OrdinaryWritingsOfANumberAreRead) {
  const struct {
    const char* text;
    double value;
  } good[] = {{"5", 5}, {"+5", 5}, {"-0.25", -0.25}, {"1e3", 1000}, {".5", 0.5}, {"\"3\"", 3}, {"7\t", 7}};
  for (const auto& g : good) {
    IniFile ini;
    ASSERT_TRUE(ini.load_string(std::string("[game]\ngold =  ") + g.text + "\n"));
    EXPECT_EQ(ini.read_real("game", "gold", -7), g.value) << "value '" << g.text << "'";
  }
}

// The last line has no equals sign, so it defines no key, while gold before it is kept.
TEST(IniRead, MissingKeysSectionsAndTruncatedLinesGiveDefaults) {
  IniFile ini;
  ASSERT_TRUE(ini.load_string("[game]\ngold = 12\nbest"));  // the file ends mid-line
  EXPECT_EQ(ini.read_real("game", "gold", 0), 12);
  EXPECT_EQ(ini.read_real("game", "best", 3), 3);
  EXPECT_EQ(ini.read_real("other", "gold", 4), 4);
  EXPECT_EQ(ini.read_string("game", "txt", "dflt"), "dflt");
  EXPECT_FALSE(ini.has("game", "best"));
  EXPECT_TRUE(ini.has("GAME", "Gold")) << "lookups ignore ASCII case";
}

TEST(IniRead, BinaryJunkIsReadWithoutHarm) {
  std::string junk;
  // 7919 is odd, so every run of 256 steps yields each byte value once. The 4096 bytes therefore
  // include zeros, line ends, brackets and quotes.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  IniFile ini;
  // The result is not checked, since junk may load or not; what matters is that no gold value
  // appears.
  ini.load_string(junk);
  EXPECT_EQ(ini.read_real("game", "gold", 9), 9);
  ini.load_string(junk + "\n[game]\ngold=1\n");
  (void)ini.to_string();
}

// Outer spaces would be trimmed if written bare, and the semicolon must not start a comment. The
// default "?" tells an empty text from a missing key.
TEST(IniString, TextsRoundTripIncludingOuterSpacesAndUtf8) {
  const char* texts[] = {"en.ini", "  padded  ", "你好，世界", "a = b ; c", "", "x\"y"};
  IniFile out;
  int i = 0;
  for (const char* t : texts) EXPECT_TRUE(out.write_string("s", "t" + std::to_string(i++), t));
  IniFile in;
  ASSERT_TRUE(in.load_string(out.to_string()));
  i = 0;
  for (const char* t : texts) EXPECT_EQ(in.read_string("s", "t" + std::to_string(i++), "?"), t);
}

// Each refused write would change the file's structure: a line end could add a second gold line,
// an equals sign would split the key elsewhere, a leading semicolon makes a comment, and a bracket
// ends the section name early.
TEST(IniWrite, RefusesWhatCouldNotBeReadBackAndKeepsTheOldValue) {
  IniFile ini;
  ASSERT_TRUE(ini.write_real("game", "gold", 10));
  EXPECT_FALSE(ini.write_real("game", "gold", std::nan("")));
  EXPECT_FALSE(ini.write_real("game", "gold", INFINITY));
  EXPECT_FALSE(ini.write_string("game", "txt", "en.ini\ngold = 99999"));
  EXPECT_FALSE(ini.write_string("game", "a=b", "1"));
  EXPECT_FALSE(ini.write_string("game", "", "1"));
  EXPECT_FALSE(ini.write_string("game", ";c", "1"));
  EXPECT_FALSE(ini.write_string("ga]me", "k", "1"));
  EXPECT_FALSE(ini.write_string("game\n[x", "k", "1"));
  IniFile back;
  ASSERT_TRUE(back.load_string(ini.to_string()));
  EXPECT_EQ(back.read_real("game", "gold", 0), 10);
  // Only gold may be listed: a refused write must not leave an empty key or section behind either.
  EXPECT_EQ(back.keys("game"), std::vector<std::string>{"gold"});
  EXPECT_EQ(back.sections(), std::vector<std::string>{"game"});
}

TEST_F(IniFileTest, UnknownKeysAndCommentsSurviveLoadWriteSave) {
  std::string p = path("plane.ini");
  write(p, "; kept\n[game]\nGold = 5\nsecret = abc\n\n[other]\nx = 1\n");
  IniFile ini;
  ASSERT_TRUE(ini.load_file(p));
  // This matches the existing Gold without regard to case and changes its value in place, so the
  // file's spelling and position stay. NewKey is added after the keys already in its section.
  ini.write_real("game", "gold", 7);
  ini.write_real("game", "NewKey", 2);
  ASSERT_TRUE(ini.save_file(p));

  IniFile back;
  ASSERT_TRUE(back.load_file(p));
  EXPECT_EQ(back.read_real("game", "gold", 0), 7);
  EXPECT_EQ(back.read_string("game", "secret", ""), "abc");
  EXPECT_EQ(back.read_real("other", "x", 0), 1);
  EXPECT_EQ(back.keys("game"), (std::vector<std::string>{"Gold", "secret", "NewKey"}));
  EXPECT_EQ(back.sections(), (std::vector<std::string>{"game", "other"}));
  EXPECT_NE(read(p).find("; kept"), std::string::npos);
}

TEST_F(IniFileTest, LoadingReplacesAndAMissingFileLeavesItEmpty) {
  std::string p = path("a.ini");
  write(p, "[game]\ngold=3\n");
  IniFile ini;
  ini.write_real("game", "best", 1);
  ASSERT_TRUE(ini.load_file(p));
  EXPECT_FALSE(ini.has("game", "best"));
  // The failed load must also drop the gold that the load before it brought in.
  EXPECT_FALSE(ini.load_file(path("missing.ini")));
  EXPECT_TRUE(ini.sections().empty());
  // On Linux a folder can be opened for reading and only the read fails, so a successful open is
  // not enough.
  EXPECT_FALSE(ini.load_file(dir_)) << "a folder is not a readable file";
  EXPECT_TRUE(ini.sections().empty());
}

TEST_F(IniFileTest, SaveWritesTheFileAndLeavesNoTemporary) {
  std::string p = path("plane.ini");
  IniFile ini;
  ini.write_real("game", "gold", 1);
  ASSERT_TRUE(ini.save_file(p));
  EXPECT_EQ(read(p), ini.to_string());
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

// A save writes the path plus .tmp and then renames it over the target. Each part below makes a
// different step fail, and the target must come through unchanged every time.
TEST_F(IniFileTest, FailedSavesLeaveTheOldFileAndNoTemporary) {
  IniFile ini;
  ini.write_real("game", "gold", 99);

  // The folder does not exist.
  EXPECT_FALSE(ini.save_file(path("nowhere/plane.ini")));
  EXPECT_FALSE(fs::exists(path("nowhere")));

  // The target is a folder: the rename fails after the temporary was written.
  fs::create_directory(path("taken"));
  EXPECT_FALSE(ini.save_file(path("taken")));
  EXPECT_TRUE(fs::is_directory(path("taken")));
  EXPECT_FALSE(fs::exists(path("taken.tmp")));

  // The temporary cannot be created.
  std::string p = path("plane.ini");
  write(p, "[game]\ngold = 5\n");
  // A folder under the temporary's name blocks its creation. The clean-up after a failure may
  // remove only a temporary that this save made.
  fs::create_directory(p + ".tmp");
  EXPECT_FALSE(ini.save_file(p));
  EXPECT_EQ(read(p), "[game]\ngold = 5\n");
  EXPECT_TRUE(fs::is_directory(p + ".tmp")) << "not ours to remove";
}

TEST_F(IniFileTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  std::string p = path("plane.ini");
  write(p, "[game]\ngold = 5\n");
  // Mode 0500 lets the owner list and enter the folder but not create or rename files in it.
  ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
  IniFile ini;
  ini.write_real("game", "gold", 99);
  EXPECT_FALSE(ini.save_file(p));
  chmod(dir_.c_str(), 0700);
  EXPECT_EQ(read(p), "[game]\ngold = 5\n");
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

// The standard leaves most moved-from library objects in an unspecified state, so being empty is a
// promise IniFile makes itself.
TEST(IniFile, AMovedFromFileIsEmptyAndUsable) {
  IniFile a;
  a.write_real("game", "gold", 1);
  IniFile b(std::move(a));
  EXPECT_EQ(b.read_real("game", "gold", 0), 1);
  EXPECT_FALSE(a.has("game", "gold"));  // NOLINT(bugprone-use-after-move)
  a.write_real("game", "best", 2);
  EXPECT_EQ(a.read_real("game", "best", 0), 2);
}

}  // namespace

// Reading removes one outer pair of quotes, so "a" written bare would come back as a, and a value
// of just two quotes would come back empty. The writer has to protect such values.
TEST(IniFile, AValueInsideQuotesIsWrittenSoItReadsBackTheSame) {
  for (const char* value : {"\"\"", "\"a\"", "\"\"\"\"\"\"", "\" spaced \""}) {
    zv::IniFile ini;
    ASSERT_TRUE(ini.write_string("s", "k", value));
    zv::IniFile again;
    ASSERT_TRUE(again.load_string(ini.to_string()));
    EXPECT_EQ(again.read_string("s", "k", "?"), value) << ini.to_string();
    EXPECT_EQ(ini.read_string("s", "k", "?"), value) << "and the file in memory is unchanged";
  }
}
