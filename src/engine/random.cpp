/*
 * Turns one 64-bit seed into a repeatable stream of numbers. set_seed spreads the seed over the
 * four state words, next() steps them, and the public draws scale its output, so the same seed
 * with the same draws in the same order gives the same results.
 */
#include "engine/random.h"

namespace zv {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::set_seed(uint64_t seed) {
  seed_ = seed;
  uint64_t s = seed;
  for (auto& v : state_) v = splitmix(s);
}

// xoshiro256**: fast, good quality, fully determined by the seed.
uint64_t Random::next() {
  const uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::random(double n) {
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53.
  double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
  return unit * n;
}

long Random::irandom(long n) {
  // Takes no step of the generator, so irandom(0) leaves later draws unchanged.
  if (n <= 0) return 0;
  return static_cast<long>(next() % static_cast<uint64_t>(n + 1));
}

long Random::irandom_range(long a, long b) {
  if (b < a) { long t = a; a = b; b = t; }
  return a + irandom(b - a);
}

double Random::random_range(double a, double b) { return a + random(b - a); }

}  // namespace zv
