// Random damage to real saves and language files, from a fixed seed so every run
// checks the same cases: loading never crashes or hangs, and the loaders keep the
// properties of loader_checks.h. The libFuzzer targets in fuzz/ explore further.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "loader_checks.h"
#include "temp_dir.h"
#include "test_files.h"

namespace {

// Damages copies of sample saves and language files and hands each text to a check, which answers
// with an empty string or with what broke. corpus reads the seed texts, run_cases passes them on
// first whole and then through Mutator, and Figures carries the totals to report. All random
// choices of a run come from one generator, so adding, removing or reordering a draw changes the
// cases after it.
std::vector<std::string> corpus(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(std::string(ZV_SOURCE_DIR) + "/" + folder))
    if (e.path().extension() == ".ini") out.push_back(read_all(e.path().string()));
  return out;
}

// Damage of the kinds files meet: flipped and stray bytes, lost and doubled runs,
// a cut end, pieces of another file, extreme numbers, broken brackets and quotes.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  // The text is taken by value, so the seed stays whole while one to four edits pile up on the
  // copy. The list must not be empty, because pick(0) gives 0 and would index past its end;
  // run_cases asserts this first.
  std::string mutate(std::string s, const std::vector<std::string>& others) {
    int edits = 1 + pick(4);
    for (int i = 0; i < edits; ++i) edit(s, others[static_cast<size_t>(pick(static_cast<int>(others.size())))]);
    return s;
  }

 private:
  // Gives 0 to n - 1. For n of 0 or 1 it returns early, which avoids a modulo by zero and draws no
  // number.
  int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  // The end counts as a position, so a text of 5 bytes gives 0 to 5 and inserts can append.
  size_t at(const std::string& s) { return s.empty() ? 0 : static_cast<size_t>(pick(static_cast<int>(s.size()) + 1)); }

  void edit(std::string& s, const std::string& other) {
    static const char special[] = {'\0', '\r', '\n', '[', ']', '=', '"', ';', '#', ' ', '\t', '\xff', '\xe6'};
    static const char* const numbers[] = {"1e308", "-1e308", "nan", "inf", "2147483648", "-2147483649",
                                          "1e-320", "0x10", "9999999999999999999999", "24.5", "-0"};
    switch (pick(9)) {
      case 0:
        // Flips one bit. The modulo folds the end position, which holds no byte, back to 0.
        if (!s.empty()) s[at(s) % s.size()] ^= static_cast<char>(1 << pick(8));
        break;
      case 1: s.insert(at(s), 1, special[pick(sizeof special)]); break;
      case 2: {
        size_t p = at(s);
        // erase accepts the end position and cuts the count to the bytes left, so no range check
        // is needed.
        s.erase(p, static_cast<size_t>(pick(40)));
        break;
      }
      case 3: {
        size_t p = at(s), n = static_cast<size_t>(pick(80));
        // substr copies the run before the insert moves anything, so source and target may
        // overlap.
        s.insert(at(s), s.substr(p, n));
        break;
      }
      case 4: s.resize(at(s)); break;
      case 5: {
        size_t p = at(other);
        s.insert(at(s), other.substr(p, static_cast<size_t>(pick(200))));
        break;
      }
      case 6: {
        size_t eq = s.find('=', at(s));
        if (eq != std::string::npos) {
          size_t end = s.find_first_of("\r\n", eq);
          // Swaps only the value: in "gold=750\n" eq is 4 and end is 8, so 3 characters go.
          // Without a line end the rest of the text is replaced. The 11 is the length of numbers
          // and must change with it.
          s.replace(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1, numbers[pick(11)]);
        }
        break;
      }
      case 7: {
        size_t b = s.find_first_of("]=\"", at(s));
        if (b != std::string::npos) s.erase(b, 1);
        break;
      }
      case 8: s.insert(at(s), static_cast<size_t>(pick(3000)), special[pick(sizeof special)]); break;
    }
  }

  std::mt19937_64 rng_;
};

struct Figures {
  int cases = 0, failures = 0;
};

void run_cases(const char* what, const std::vector<std::string>& seeds, int count, uint64_t seed,
               const std::function<std::string(const std::string&)>& check, Figures& figures) {
  ASSERT_FALSE(seeds.empty());
  Mutator m(seed);
  for (int i = 0; i < count; ++i) {
    const std::string& base = seeds[static_cast<size_t>(i) % seeds.size()];
    // The first round uses the seeds undamaged: with 10 seeds, cases 0 to 9 are whole and case 10
    // is the first seed damaged.
    std::string text = i < static_cast<int>(seeds.size()) ? base : m.mutate(base, seeds);
    std::string broken = check(text);
    ++figures.cases;
    if (!broken.empty()) {
      ++figures.failures;
      // Five messages are enough to fail the test; later failures are only counted.
      if (figures.failures <= 5) ADD_FAILURE() << what << " case " << i << ": " << broken;
    }
  }
}

// Each test prints its figures: cases run and checks failed.
void report(const char* what, const Figures& f) {
  std::printf("[ figures  ] %d damaged %s loaded, %d checks failed\n", f.cases, what, f.failures);
}

}  // namespace

TEST(LoaderFuzz, DamagedTextsParseAndReadBackAsTheyWereRead) {
  std::vector<std::string> all = corpus("tests/data/saves");
  // Saves and language files share one list here, so an edit can paste a piece of one kind into
  // the other.
  for (std::string& l : corpus("assets/lang")) all.push_back(std::move(l));
  Figures f;
  run_cases("text", all, 5000, 18, check_ini_text, f);
  report("texts", f);
}

TEST(LoaderFuzz, DamagedSavesReadInsideTheirDomainsAndAWriteLosesNothing) {
  TempDir dir;
  Figures f;
  run_cases("save", corpus("tests/data/saves"), 300, 19,
            [&](const std::string& t) { return check_save_file(dir.path(), t); }, f);
  report("saves", f);
}

TEST(LoaderFuzz, DamagedLanguageFilesOpenAndReadTheirTexts) {
  TempDir dir;
  Figures f;
  run_cases("language", corpus("assets/lang"), 400, 20,
            [&](const std::string& t) { return check_lang_file(dir.path(), t); }, f);
  report("language files", f);
}
