#pragma once
// The rules of the campaign's stage flow that need no scene: when a stage is retried, what a rebirth
// offers and does, and the commander coins of a cleared boss stage.

#include <cstdint>

namespace game {

class Global;

// What the retry test reads, recounted every step.
struct StageCounts {
  std::int64_t level_life = 5;
  std::int64_t total_wave = 0;  // what the deck could send on this map
  std::int64_t died = 0;        // `total_died_creeps`
  std::int64_t sent = 0, remaining = 0;
  bool send_in_flight = false;   // `idle_auto_sending`
  std::int64_t live_creeps = 0;  // creeps on the map that have not left it
};

// Lives remain and the deck is spent: every creep the deck could send has left, or every sent one
// has and none is left to send, or (so a count that jumped past both still ends the stage) nothing
// is left to send, nothing is on its way and no creep is on the map.
bool stage_retried(const StageCounts& counts);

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
