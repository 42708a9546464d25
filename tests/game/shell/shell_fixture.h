#pragma once
// A fresh tree as the game runs the shell: test services, the singletons, the GUI router, the
// shell's scenes and a play-data file with a player id.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "game/rewards/quests.h"
#include "game/shell/game_scene.h"
#include "game/shell/open_game.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

inline constexpr const char* kPlayerId = "player-1";

// A getUnixTime reply body for a UTC date and time.
inline std::string unix_time_body(std::int64_t ms, const std::string& formated_date) {
  return "{\"time\":" + std::to_string(ms) + ",\"formatedDate\":\"" + formated_date + "\"}";
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    install_singletons(tree);
    engine::GuiRouter::install(tree);
    register_shell_scenes(tree.scenes());
    PlayData record;
    record.id = kPlayerId;
    record.terms = true;
    save(tree).save_play_data(record);
    state = &global(tree);
    state->player_name = "Tester";
  }

  Game& open_game() {
    game = &open_game_scene(tree);
    step();
    return *game;
  }

  void step(int frames = 1) { services.step(frames); }
  // Runs `seconds` of real time in frames of a tenth of a second.
  void run_for(double seconds) { services.step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  // The JSON bodies of the recorded requests to that function.
  std::vector<engine::Variant> bodies_to(const std::string& function) {
    std::vector<engine::Variant> out;
    for (const auto& request : services.http().requests_to(function)) {
      auto parsed = engine::parse_json(request.body);
      out.push_back(parsed ? *parsed.value : engine::Variant());
    }
    return out;
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Global* state = nullptr;
  Game* game = nullptr;
};

}  // namespace game
