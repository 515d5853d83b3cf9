#pragma once
// What an advert pays when it closes with its reward owed, by the controller's reward
// state: the bonus card tripled, the free revive settled, free coins, the run's coins
// again, the gift box readied, a run at the chosen level.
namespace zv {

struct trg_ads;

void pay_advert_reward(trg_ads& ads);

}  // namespace zv
