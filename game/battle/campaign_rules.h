#pragma once
// The rules of the campaign's stage flow that need no scene: when a stage is retried, what a rebirth
// offers and does, and the commander coins of a cleared boss stage.

#include <cstdint>

#include "game/numbers/number.h"

namespace game {

class Global;

// What the retry test reads, recounted every step.
struct StageCounts {
  std::int64_t level_life = 5;
  std::int64_t total_wave = 0;   // what the deck could send on this map
  std::int64_t remaining = 0;    // sends left on the deck's buttons
  bool send_in_flight = false;   // `idle_auto_sending`
  std::int64_t live_creeps = 0;  // creeps on the map that have not left it, raised bodies among them
};

// Lives remain and the deck is spent: nothing is left to send, nothing is on its way and no creep
// walks the map. Counting the creeps gone would be fooled by raised bodies, which leave the map
// too but were never sent. A deck that can send nothing (empty, or of unknown creeps) never
// retries: its stage waits for the player to leave it, instead of restarting over and over.
bool stage_retried(const StageCounts& counts);

// The boss stage's `level_life` for a boss health: above 0 while any health is left, so a boss at
// 0.5 still stands.
std::int64_t boss_level_life(Number boss_health);

struct RebirthOffer {
  std::int64_t level_after = 0;  // int(L / 5) × 3
  std::int64_t goal = 0;         // int(L / 5) × 4
};
RebirthOffer rebirth_offer(std::int64_t level);

// The rebirth's bookkeeping at level L: the goal, the next offer threshold (doubled, or 1250 more
// above level 4000), one more rebirth, and the level set back. It does not start the run.
void take_rebirth(Global& g);

// The four coin draws of a cleared boss stage: 35 % common, 25 % uncommon, 5 % rare, 2 % legendary.
void draw_commander_coins(Global& g);

}  // namespace game
