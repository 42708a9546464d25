#pragma once
// Start-up of the project-wide singletons: one node each under the tree's root, in an order in
// which the constants, helpers and catalogues exist before `Global`, whose defaults are built from
// them. The sign-in client and the ad service may join under the root afterwards.

#include "engine/scene/scene_tree.h"

namespace game {

class ChromasData;
class Constants;
class Global;
class Quests;
class Save;
class Utils;

// The tree's services (clock, storage, random, settings) must be provided first: `Global` stamps
// the free deals with the clock as it joins the tree.
// Adds Constants, Utils, cards_data, avatars_data, runes_data, swords_data, shields_data,
// boots_data, accessories_data, chromas_data, Save, Quests and Global under the root.
void install_singletons(engine::SceneTree& tree);

// The singletons of a tree set up by install_singletons (a missing one is a programming error).
Global& global(const engine::SceneTree& tree);
Utils& utils(const engine::SceneTree& tree);
Save& save(const engine::SceneTree& tree);
Quests& quests(const engine::SceneTree& tree);
ChromasData& chromas_data(const engine::SceneTree& tree);

// A hot actor's hold on its tree's Global (the creeps and towers ask every physics step): looked
// up once, and again only in another tree.
class GlobalOf {
 public:
  Global& operator()(const engine::SceneTree& tree);

 private:
  const engine::SceneTree* tree_ = nullptr;
  Global* global_ = nullptr;
};

// The same singletons for a node that may be outside a tree: nullptr when `tree` is null or lacks it.
Global* find_global(const engine::SceneTree* tree);
Utils* find_utils(const engine::SceneTree* tree);
Save* find_save(const engine::SceneTree* tree);
Quests* find_quests(const engine::SceneTree* tree);
ChromasData* find_chromas_data(const engine::SceneTree* tree);

}  // namespace game
