#include <gtest/gtest.h>

#include <set>

#include "engine/render/placeholder_table.h"
#include "game/creeps/creep_frames.h"
#include "game/data/creep_catalogue.h"

namespace game {
namespace {

// Every creep's animation names files under its key, and without the art each draws as a creature
// of its own look, never as the crossed box of an unknown picture.
TEST(CreepFrames, EveryCreepKeyHasFramesThatDrawAsItsOwnCreature) {
  auto table = engine::PlaceholderTable::load(std::string(CREEPLINE_SOURCE_DIR) + "/assets/placeholders.json");
  auto frames = creep_sprite_frames();
  std::set<std::uint32_t> seeds;
  for (const CreepRecord& creep : build_creep_table()) {
    std::string key = creep_key(creep.name);
    SCOPED_TRACE(key);
    ASSERT_TRUE(frames->has(key));
    EXPECT_EQ(frames->texture(key, 0), "Sprites/Units/" + key + "/" + key + "_0.png");
    EXPECT_EQ(table.look_for(frames->texture(key, 1)).shape, engine::PlaceholderShape::Creature);
    seeds.insert(table.look_for(frames->texture(key, 0)).seed);
  }
  EXPECT_EQ(seeds.size(), 45u);
}

}  // namespace
}  // namespace game
