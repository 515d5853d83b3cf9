// The eleven language files hold the same sections and keys as the English one.
#include <gtest/gtest.h>

#include <set>

#include "core/lang_file.h"
#include "platform/ini_file.h"
#include "language_files.h"

using namespace zv;

namespace {

// Compares the language files as sets of "section/key" names, with English as the reference, then
// checks how LangFile answers for text that is not there. Joining the section to the key keeps
// equal key names in different sections apart.
std::set<std::string> keys_of(const IniFile& ini) {
  std::set<std::string> keys;
  for (const std::string& s : ini.sections())
    for (const std::string& k : ini.keys(s)) keys.insert(s + "/" + k);
  return keys;
}
}  // namespace

TEST(LangFiles, EveryLanguageHasEveryKeyOfEnglishAndNoOther) {
  const std::string dir = std::string(ZV_SOURCE_DIR) + "/assets/lang/";
  IniFile en;
  ASSERT_TRUE(en.load_file(dir + "en.ini"));
  std::set<std::string> want = keys_of(en);
  // An empty reference would leave nothing to look for in the other files, so the test stops here
  // instead.
  ASSERT_FALSE(want.empty());
  for (const char* f : kLanguageFiles) {
    IniFile ini;
    ASSERT_TRUE(ini.load_file(dir + f)) << f;
    std::set<std::string> got = keys_of(ini);
    // Two passes are needed: this one finds missing or empty keys, the one below finds keys that
    // English lacks.
    for (const std::string& k : want) {
      EXPECT_TRUE(got.count(k)) << f << " lacks " << k;
      if (got.count(k)) {
        // The name is split again at its first slash, "trg_begin/text2" into "trg_begin" and
        // "text2", so a section name must not contain one.
        EXPECT_FALSE(ini.read_string(k.substr(0, k.find('/')), k.substr(k.find('/') + 1), "").empty())
            << f << " leaves " << k << " empty";
      }
    }
    for (const std::string& k : got) EXPECT_TRUE(want.count(k)) << f << " has " << k << ", which English lacks";
  }
}

TEST(LangFiles, HeadingsKeepTheirTrailingSpaceAndMissingKeysReadEmpty) {
  LangFile en;
  ASSERT_TRUE(en.open(std::string(ZV_SOURCE_DIR) + "/assets/lang/en.ini"));
  // The space has to survive loading, because the tip is joined straight onto this heading.
  EXPECT_EQ(en.text("trg_begin", "text2"), "TIP: ");
  EXPECT_EQ(en.text("trg_begin", "no_such_key"), "");
  EXPECT_EQ(en.text("no_such_section", "text0"), "");
  LangFile missing;
  EXPECT_FALSE(missing.open("/nonexistent/xx.ini"));
  // After a failed open the object can still be asked for text and answers with an empty string.
  EXPECT_EQ(missing.text("trg_begin", "text2"), "");
}
