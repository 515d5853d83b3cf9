// plane.ini: defaults, round trip, damaged input, unknown keys, failed writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "core/save_file.h"
#include "temp_dir.h"
#include "test_files.h"

using namespace zv;

// Runs SaveFile on real files in a temporary folder and compares the loaded GameState with what is
// on disk. The tests keep one order: construct with a path, load, change fields, then write the
// fields that should be stored. A second SaveFile on the same path shows that values came from the
// file and not from memory. Bad values fall back one field at a time, and a write that cannot be
// done returns false.
TEST(SaveFile, FirstLaunchWithoutAFileGivesTheDefaults) {
  TempDir dir;
  SaveFile save(dir.path() + "/plane.ini");
  GameState gs;
  gs.gold = 55;  // whatever was there is replaced by the defaults
  save.load(gs);
  EXPECT_EQ(gs.gold, 0);
  EXPECT_EQ(gs.avt, 0);
  EXPECT_EQ(gs.avt_lock[0], 1);
  EXPECT_EQ(gs.avt_lock[1], 0);
  EXPECT_EQ(gs.level_choose_lock[0], 1);
  EXPECT_EQ(gs.sound, 1);
  EXPECT_EQ(gs.ctrl, 2);
  EXPECT_EQ(gs.left, -1);
  EXPECT_EQ(gs.language, -1);
  EXPECT_EQ(gs.skill[2], 1);
  EXPECT_EQ(gs.card_bonus, 1);
  EXPECT_EQ(gs.txt, "");
  // The defaults differ by index, 999999999999999 for some and 1e16 for others. A double holds
  // both exactly, so plain equality works.
  EXPECT_EQ(gs.boss_best[1], 999999999999999.0);
  EXPECT_EQ(gs.boss_best[4], 1e16);
  EXPECT_EQ(gs.boss_best[6], 999999999999999.0);
  EXPECT_EQ(gs.boss_best[8], 1e16);
  EXPECT_EQ(save.connect(), 0);
}

TEST(SaveFile, WritesReadBackExactlyKeyByKey) {
  TempDir dir;
  const std::string path = dir.path() + "/plane.ini";
  GameState gs;
  SaveFile save(path);
  save.load(gs);
  gs.gold = 1234.56789;
  gs.boss_best[3] = 4321.987654321;
  gs.upgrade_level[7] = 10;
  gs.avt_lock[24] = 1;
  gs.skill[2] = 1.1;
  // Fifteen digits: a writer that kept only six would give 46379.5 and fail the exact comparison
  // below.
  gs.prize = 46379.5123456789;
  ASSERT_TRUE(save.write(gs, gs.gold));
  // Fields are named by their place in gs, not by value: upgrade_level[7] goes under level_7, and
  // the value 10 alone could not tell which key is meant.
  ASSERT_TRUE(save.write(gs, {&gs.boss_best[3], &gs.upgrade_level[7], &gs.avt_lock[24], &gs.skill[2], &gs.prize}));
  ASSERT_TRUE(save.write_txt("cn_t.ini"));
  ASSERT_TRUE(save.write_connect(1));
  gs.best = 99;  // changed but never written: must not be in the file
  EXPECT_FALSE(save.write(gs, gs.score)) << "a run field has no save key";

  GameState back;
  SaveFile again(path);
  again.load(back);
  EXPECT_EQ(back.gold, 1234.56789);
  EXPECT_EQ(back.boss_best[3], 4321.987654321);
  EXPECT_EQ(back.upgrade_level[7], 10);
  EXPECT_EQ(back.avt_lock[24], 1);
  EXPECT_EQ(back.skill[2], 1.1);
  EXPECT_EQ(back.prize, 46379.5123456789);
  EXPECT_EQ(back.best, 0);
  EXPECT_EQ(back.txt, "cn_t.ini");
  EXPECT_EQ(again.connect(), 1);
  std::string text = read_all(path);
  EXPECT_NE(text.find("[game]"), std::string::npos);
  EXPECT_NE(text.find("level_7"), std::string::npos);
}

TEST(SaveFile, DamagedValuesFallBackToDefaultsAndNothingElseIsLost) {
  TempDir dir;
  const std::string path = dir.path() + "/plane.ini";
  // Each bad line fails in its own way: no number, nan, inf, trailing letters, an empty value, an
  // overflow and a cut end. Good lines stand between them to show that the damage does not spread.
  write_all(path,
            "[game]\n"
            "gold=750\n"
            "best=abc\n"
            "ctrl=nan\n"
            "sound=inf\n"
            "left=12xyz\n"
            "avt=\n"
            "future_key=keep me\n"
            "level_3=4\n"
            "boss2=1e999\n"
            "level_5=");  // truncated last line
  GameState gs;
  SaveFile save(path);
  save.load(gs);
  struct Row {
    const char* what;
    double got, want;
  } rows[] = {{"gold", gs.gold, 750},
              {"best", gs.best, 0},
              {"ctrl", gs.ctrl, 2},
              {"sound", gs.sound, 1},
              {"left", gs.left, -1},
              {"avt", gs.avt, 0},
              {"level_3", gs.upgrade_level[3], 4},
              {"boss2", gs.boss_best[2], 999999999999999.0},
              {"level_5", gs.upgrade_level[5], 0}};
  // A number must be valid to its end, so 12xyz gives the default -1 and not 12. The rows for
  // ctrl, sound and left prove most, since their defaults are not the 0 a failed conversion might
  // leave.
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;

  gs.gold = 800;
  // Only gold is named, yet the write has to carry over the other lines of the file, including
  // keys that have no field.
  ASSERT_TRUE(save.write(gs, gs.gold));
  std::string text = read_all(path);
  EXPECT_NE(text.find("future_key"), std::string::npos) << "keys we do not know survive a write";
  GameState back;
  SaveFile again(path);
  again.load(back);
  EXPECT_EQ(back.gold, 800);
  EXPECT_EQ(back.upgrade_level[3], 4);
}

TEST(SaveFile, AGarbageFileIsReadAsDefaultsWithoutCrashing) {
  TempDir dir;
  const std::string path = dir.path() + "/plane.ini";
  std::string junk;
  // 7919 is odd, so the products modulo 256 run through all 256 byte values, NUL and line breaks
  // included, 16 times over. The largest product is about 32 million and fits an int.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  write_all(path, junk);
  GameState gs;
  SaveFile save(path);
  save.load(gs);
  EXPECT_EQ(gs.gold, 0);
  EXPECT_EQ(gs.ctrl, 2);
}

TEST(SaveFile, AFailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  const std::string missing_folder = dir.path() + "/no/such/folder/plane.ini";
  GameState gs;
  SaveFile nowhere(missing_folder);
  nowhere.load(gs);
  gs.gold = 10;
  EXPECT_FALSE(nowhere.write(gs, gs.gold));  // reported to the caller, never a crash

  const std::string path = dir.path() + "/plane.ini";
  SaveFile save(path);
  // Loading resets gold from 10 to 0, since this path has no file yet.
  save.load(gs);
  gs.gold = 321;
  ASSERT_TRUE(save.write(gs, gs.gold));
  std::string before = read_all(path);
  ::chmod(dir.path().c_str(), 0500);  // read-only folder (root ignores this)
  gs.gold = 999;
  bool wrote = save.write(gs, gs.gold);
  ::chmod(dir.path().c_str(), 0700);
  // Both outcomes are accepted because root can write here anyway; only a refused write must leave
  // the old text.
  if (!wrote) {
    EXPECT_EQ(read_all(path), before);
  }
  // Checked after success and failure alike: the temporary file sits beside the save under this
  // name.
  std::ifstream tmp(path + ".tmp");
  EXPECT_FALSE(tmp.good()) << "no temporary file is left behind";
}

TEST(SaveFile, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  const std::string path = dir.path() + "/plane.ini";
  // A folder at the path cannot be read as a file even by root, which a file mode would not
  // ensure.
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);  // there, but not a readable file
  GameState gs;
  SaveFile save(path);
  save.load(gs);
  EXPECT_EQ(gs.gold, 0);
  gs.gold = 5;
  EXPECT_FALSE(save.write(gs, gs.gold));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}
