#pragma once
// The game's tree with the shell open for a known player: where the game's benchmarks start.

#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {

struct BenchGame {
  BenchGame() {
    install_game(services.tree);
    engine::GuiRouter::install(services.tree);
    PlayData record;
    record.id = "bench-player";
    record.terms = true;
    save(services.tree).save_play_data(record);
    state().player_name = "Bench";
    game = &open_game_scene(services.tree);
    services.step();
  }
  Global& state() { return global(services.tree); }

  engine::TestServices services;
  Game* game = nullptr;
};

}  // namespace game
