/*
 * Deactivates the instances of each type named in one table, resolving the names at the time of
 * the call.
 */
#include "run/run_freeze.h"

#include "engine/named_type.h"
#include "engine/world.h"

namespace zv {

namespace {

const NamedType kFrozen[] = {
    NamedType("enemy_mother"), NamedType("blt_mother"), NamedType("buff_pl"),  NamedType("cha_pl"),
    NamedType("trg_game"),     NamedType("trg_bsmd"),   NamedType("trg_boss"), NamedType("boss_mother"),
    NamedType("trg_baby"),     NamedType("trg_bat"),    NamedType("trg_rock"), NamedType("trg_rocket"),
    NamedType("trg_mode"),
};

}  // namespace

void freeze_run(World& w) {
  // A name that yields no type description is skipped, and the rest are still frozen.
  for (const NamedType& t : kFrozen)
    if (const TypeDesc* d = t.get()) w.set_active_of(*d, false);
}

}  // namespace zv
