#pragma once
// What the pause menu and the revive offer hold still: every monster and enemy shot, the
// plane and its bullets, power-ups, the run controllers, the boss encounter and the bosses,
// and the spawners, which would otherwise go on releasing monsters into the frozen run.
// Coins, effects and widgets run on. `World::activate_all` lets it all go again.
namespace zv {

class World;

void freeze_run(World& w);

}  // namespace zv
