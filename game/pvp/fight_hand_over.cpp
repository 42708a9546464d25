#include "game/pvp/fight_hand_over.h"

#include "game/arena/boss_challenge.h"
#include "game/state/utils.h"
#include "game/ui/screen_factory.h"

namespace game::pvp {

std::unique_ptr<engine::Node> make_fight(const engine::SceneTree& tree, const Opponent& opponent) {
  std::unique_ptr<engine::Node> fight = instance_screen(tree, scene_path::kPlayerDungeon);
  auto* arena = dynamic_cast<BossChallenge*>(fight.get());
  if (!arena) return fight;
  arena->player_dungeon_params = opponent.dungeon;
  arena->deck_enemy = opponent.deck;
  // The fight reads the compressed forms; these are made from the checked records, so nothing of
  // the opponent's document reaches it unchecked.
  arena->units_enemy = Utils::compress_units(opponent.units);
  arena->available_equips_enemy = Utils::compress_available_equips(opponent.equips);
  arena->enemy_runes = opponent.runes;
  arena->enemy_colors = opponent.colors;
  arena->enemy_pvp_score = opponent.info.score;
  arena->player_info = opponent.info;
  return fight;
}

}  // namespace game::pvp
