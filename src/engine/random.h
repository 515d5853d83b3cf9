#pragma once
// The world's one seeded generator, so that a run is reproducible from its seed.
#include <cstdint>
#include <initializer_list>

namespace zv {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { set_seed(seed); }
  void set_seed(uint64_t seed);
  uint64_t seed() const { return seed_; }
  // The generator's whole state in one number, for comparing two runs.
  uint64_t fingerprint() const { return state_[0] ^ (state_[1] * 3) ^ (state_[2] * 5) ^ (state_[3] * 7); }

  double random(double n);       // uniform real in [0, n)
  long irandom(long n);          // uniform whole number in 0..n inclusive
  long irandom_range(long a, long b);
  double random_range(double a, double b);

  template <class T>
  T choose(std::initializer_list<T> values) {
    long i = irandom(static_cast<long>(values.size()) - 1);
    return *(values.begin() + i);
  }

 private:
  uint64_t next();
  uint64_t seed_ = 1;
  uint64_t state_[4] = {};
};

}  // namespace zv
