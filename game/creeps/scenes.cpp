/*
 * Enters the creeps scene types in the scene registry the caller passes in.
 */
#include "game/creeps/scenes.h"

#include "game/creeps/card.h"
#include "game/creeps/avatars.h"
#include "game/creeps/card_prize_random.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/coin_drop.h"
#include "game/creeps/creep_info.h"
#include "game/creeps/deck_builder.h"
#include "game/creeps/effects.h"
#include "game/creeps/overall_progress.h"
#include "game/creeps/preview_card.h"

namespace game {

// Each add names its scene type as a template argument, so a new scene needs both its header above
// and a line here. The registry is only borrowed for the call.
void register_creeps_scenes(engine::SceneRegistry& registry) {
  registry.add<Card>();
  registry.add<Effects>();
  registry.add<CardPrizeRandom>();
  registry.add<PreviewCard>();
  registry.add<DeckBuilder>();
  registry.add<CardsCollection>();
  registry.add<CreepInfo>();
  registry.add<Avatars>();
  registry.add<CoinDrop>();
  registry.add<OverallProgress>();
}

}  // namespace game
