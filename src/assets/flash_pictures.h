#pragma once
// The flash sprites bursts use as particle shapes: glowing fragments drawn with additive
// blending and scaled from a fifth to four times their size. Each is light rather than
// paint, so it has soft alpha edges and colours beyond the palette. Four frames of
// kFlashSide x kFlashSide pixels, origin at the centre.
#include "assets/sprite_generators.h"

namespace zv {

constexpr int kFlashSide = 32;
constexpr int kFlashFrames = 4;

Sprite make_flash_kill(GeneratorContext& ctx);   // orange-yellow fire sparks
Sprite make_flash_blast(GeneratorContext& ctx);  // white-hot core in a yellow halo
Sprite make_flash_coin(GeneratorContext& ctx);   // golden glints and stars
Sprite make_flash_hit(GeneratorContext& ctx);    // cyan-white sparks
Sprite make_flash_shard(GeneratorContext& ctx);  // pale blue-violet crystal shards
Sprite make_flash_heart(GeneratorContext& ctx);  // pink-red glowing hearts

}  // namespace zv
