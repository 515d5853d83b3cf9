#pragma once
// Results of the game-services provider and the app store, handed to the game
// between frames: achievement progress to every waiting `trg_ach`, and the views a
// desktop provider leaves to the game (leaderboards, the rating dialog).
namespace zv {

struct Game;

void deliver_service_results(Game& g);

}  // namespace zv
