#pragma once
// A fresh tree for the account and options windows: test services, the singletons, the GUI
// router, the scenes by path and a play-data file naming a guest player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/shell/account/account_scenes.h"
#include "game/shell/open_game.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {

inline constexpr const char* kGuestId = "guest-1";

class AccountTest : public ::testing::Test {
 protected:
  AccountTest() {
    install_singletons(tree);
    engine::GuiRouter::install(tree);
    register_shell_scenes(tree.scenes());
    register_account_scenes(tree.scenes());
    write_play_data(kGuestId, "");
    state = &global(tree);
  }

  void write_play_data(const std::string& id, const std::string& email) {
    PlayData record;
    record.id = id;
    record.email = email;
    record.terms = true;
    record.logged = true;
    record.data = global(tree).prepare_data_to_update();
    ASSERT_TRUE(save(tree).save_play_data(record));
  }

  // Adds a window by its scene path under `parent` (the root when null) and runs a frame.
  template <class T>
  T* open(const std::string& path, engine::Node* parent = nullptr) {
    auto window = tree.scenes().instance_as<T>(path);
    EXPECT_TRUE(window);
    T* added = (parent ? parent : tree.root())->add_child(std::move(window));
    step();
    return added;
  }

  void step(int frames = 1) { services.step(frames); }
  void run_for(double seconds) { services.step(static_cast<int>(seconds * 10 + 0.5), 0.1); }

  std::vector<engine::Variant> bodies_to(const std::string& function) {
    std::vector<engine::Variant> out;
    for (const auto& request : services.http().requests_to(function)) {
      auto parsed = engine::parse_json(request.body);
      out.push_back(parsed ? *parsed.value : engine::Variant());
    }
    return out;
  }

  std::string label_text(engine::Node* from, const std::string& path) {
    auto* label = from->get_node<engine::Label>(path);
    return label ? label->text : "<missing " + path + ">";
  }

  bool press(engine::Node* from, const std::string& path) {
    return engine::ui_testing::press(tree, path, from);
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Global* state = nullptr;
};

}  // namespace game
