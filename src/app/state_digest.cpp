/*
 * Folds the state fields, texts, frame number, random generator and instances into one 64-bit
 * hash. Everything passes through Hash as eight-byte words or as text led by its length, so the
 * result depends on both the values and the order they are fed in. Adding, dropping or moving a
 * step changes the digest, and old and new digests can then no longer be compared.
 */
#include "app/state_digest.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/game.h"
#include "engine/world.h"

namespace zv {

namespace {

// FNV-1a: order-sensitive and the same on every machine.
class Hash {
 public:
  void bytes(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  void word(uint64_t v) {
    unsigned char b[8];
    for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));  // little-endian everywhere
    bytes(b, 8);
  }
  void real(double v) {
    if (std::isnan(v)) v = NAN;  // one pattern for every NaN
    uint64_t bits;
    // Hashes the exact bit pattern, so 0.0 and -0.0 count as different values.
    std::memcpy(&bits, &v, sizeof bits);
    word(bits);
  }
  void text(const std::string& s) {
    // The length goes first so that neighbouring texts can't run together: "ab" then "c" differs
    // from "a" then "bc".
    word(s.size());
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

uint64_t state_digest(Game& game, const World& world) {
  Hash h;
  for (const StateField& f : state_fields(game.gs)) h.real(*f.value);
  h.text(game.gs.txt);
  h.text(world.room_name());
  h.word(static_cast<uint64_t>(world.frame()));
  h.word(world.rng().fingerprint());
  const SpriteBank& sprites = world.sprites();
  world.each_instance([&](const Instance& inst) {
    h.word(inst.id());
    h.text(inst.type().name);
    h.real(inst.x);
    h.real(inst.y);
    h.real(inst.hspeed());
    h.real(inst.vspeed());
    h.real(inst.image_index);
    h.real(inst.image_angle);
    h.real(inst.image_xscale);
    h.real(inst.image_yscale);
    h.real(inst.image_alpha);
    h.real(inst.depth);
    const Sprite* s = sprites.get(inst.sprite);
    // An instance without a sprite still feeds an empty text, which keeps the sequence of fields
    // the same for each instance.
    h.text(s ? s->name() : std::string());
    // Two flags share one word: visible but inactive gives 1, hidden but active gives 2, both give
    // 3.
    h.word((inst.visible ? 1u : 0u) | (inst.active() ? 2u : 0u));
  });
  return h.value();
}

}  // namespace zv
