/*
 * Adds the game's shared nodes to the root of the scene tree and finds them again by type and
 * name. `install_singletons` has to run before the reference getters are used, since those throw
 * when their node is absent; the `find_` forms give null for an absent node or a null tree.
 * `GlobalOf` keeps the last node it found, so that repeated calls for one tree skip the lookup.
 */
#include "game/state/singletons.h"

#include <stdexcept>
#include <string>

#include "game/data/avatars_data.h"
#include "game/data/cards_data.h"
#include "game/data/chromas_data.h"
#include "game/data/equipment_data.h"
#include "game/data/runes_data.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/save.h"
#include "game/state/utils.h"

namespace game {
namespace {

// Each must equal the name the node gives itself in its constructor, as `Save` does with "Save";
// otherwise the lookup finds nothing although the node is installed.
constexpr std::string_view kGlobal = "Global";
constexpr std::string_view kUtils = "Utils";
constexpr std::string_view kSave = "Save";
constexpr std::string_view kQuests = "Quests";
constexpr std::string_view kChromasData = "chromas_data";

template <class T>
T* find(const engine::SceneTree* tree, std::string_view name) {
  return tree ? tree->root()->get_node<T>(name) : nullptr;
}

template <class T>
T& singleton(const engine::SceneTree& tree, std::string_view name) {
  T* node = find<T>(&tree, name);
  // An absent singleton is treated as a mistake in the program's start order, not as a state to
  // handle; code that may run without one uses the `find_` form.
  if (!node) throw std::logic_error("the singleton " + std::string(name) + " is not installed");
  return *node;
}

}  // namespace

void install_singletons(engine::SceneTree& tree) {
  engine::Node& root = *tree.root();
  root.add_child_new<Constants>();
  root.add_child_new<Utils>();
  // The seven catalogues are kept as references because `Global` is constructed from them, so they
  // have to be added before it.
  const auto& cards = *root.add_child_new<CardsData>();
  const auto& avatars = *root.add_child_new<AvatarsData>();
  const auto& rune_catalogue = *root.add_child_new<RunesData>();
  const auto& swords = *root.add_child_new<SwordsData>();
  const auto& shields = *root.add_child_new<ShieldsData>();
  const auto& boots = *root.add_child_new<BootsData>();
  const auto& accessories = *root.add_child_new<AccessoriesData>();
  root.add_child_new<ChromasData>();
  root.add_child_new<Save>();
  root.add_child_new<Quests>();
  root.add_child_new<Global>(Catalogues{cards, avatars, rune_catalogue, swords, shields, boots, accessories});
}

Global& global(const engine::SceneTree& tree) { return singleton<Global>(tree, kGlobal); }
Utils& utils(const engine::SceneTree& tree) { return singleton<Utils>(tree, kUtils); }
Save& save(const engine::SceneTree& tree) { return singleton<Save>(tree, kSave); }
Quests& quests(const engine::SceneTree& tree) { return singleton<Quests>(tree, kQuests); }
ChromasData& chromas_data(const engine::SceneTree& tree) { return singleton<ChromasData>(tree, kChromasData); }

Global& GlobalOf::operator()(const engine::SceneTree& tree) {
  // The cache is keyed by the tree's address and holds only while that tree keeps its `Global`.
  // `tree_` is set after the lookup, so when `global` throws, the next call searches again and
  // does not return a stale pointer.
  if (tree_ != &tree) {
    global_ = &global(tree);
    tree_ = &tree;
  }
  return *global_;
}

Global* find_global(const engine::SceneTree* tree) { return find<Global>(tree, kGlobal); }
Utils* find_utils(const engine::SceneTree* tree) { return find<Utils>(tree, kUtils); }
Save* find_save(const engine::SceneTree* tree) { return find<Save>(tree, kSave); }
Quests* find_quests(const engine::SceneTree* tree) { return find<Quests>(tree, kQuests); }
ChromasData* find_chromas_data(const engine::SceneTree* tree) { return find<ChromasData>(tree, kChromasData); }

}  // namespace game
