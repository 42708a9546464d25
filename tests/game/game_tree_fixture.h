#pragma once
// A fresh tree as the game builds it: test services, the singletons and the GUI router, with the
// helpers that the shell, account and welcome tests share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/test_services.h"
#include "engine/scene/input_event.h"
#include "engine/ui/container.h"
#include "engine/ui/control.h"
#include "engine/ui/gui_router.h"
#include "game/boot/install_game.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "tests/game/state/state_fixture.h"

namespace game {

class GameTreeTest : public ::testing::Test {
 protected:
  GameTreeTest() {
    install_game(tree);
    engine::GuiRouter::install(tree);
    state = &global(tree);
  }

  // Writes the play-data file; without a document, the one the state would post now.
  void write_play_data(const std::string& id, const std::string& email, bool logged = true, bool terms = true,
                       engine::Variant document = {}) {
    game::write_play_data(tree, id, email, logged, terms, std::move(document));
  }

  void step(int frames = 1) { services.step(frames); }
  // One pointer event as a finger makes it, then a frame.
  void pointer(engine::InputEvent::Kind kind, engine::Vector2 at) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = at;
    tree.push_input(event);
    step();
  }
  // The middle of the control on the layout the screen shows now.
  engine::Vector2 centre(engine::Control* control) {
    engine::update_layout(*tree.root());
    const engine::Rect2 r = control->global_rect();
    return r.position + r.size / 2;
  }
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
};

}  // namespace game
