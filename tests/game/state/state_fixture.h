#pragma once
// A fresh tree with the test services and every singleton installed, as the game starts it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/services/test_services.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

// Figures print as their text in failure messages.
inline void PrintTo(const Number& value, std::ostream* out) { *out << value.text() << (value.is_real() ? " (real)" : ""); }

// Writes the play-data file of the tree; without a document, the one its state would post now.
inline void write_play_data(engine::SceneTree& tree, const std::string& id, const std::string& email, bool logged = true,
                            bool terms = true, engine::Variant document = {}) {
  PlayData record;
  record.id = id;
  record.email = email;
  record.logged = logged;
  record.terms = terms;
  record.data = document.is_null() ? global(tree).prepare_data_to_update() : std::move(document);
  ASSERT_TRUE(save(tree).save_play_data(record));
}

class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    install_singletons(services.tree);
    state = &global(services.tree);
    helpers = &utils(services.tree);
    files = &save(services.tree);
  }

  // Ends the frame so that queued frees happen.
  void step(int frames = 1) { services.step(frames); }

  engine::TestServices services;
  Global* state = nullptr;
  Utils* helpers = nullptr;
  Save* files = nullptr;
};

}  // namespace game
