/*
 * Keeps one fixed table of sprite keys and offsets, and serves it either whole or one row at a
 * time. Nothing here changes at run time, so both functions can be called in any order.
 */
#include "game/battle/creep_sprite_offsets.h"

#include <iterator>

namespace game {
namespace {

// Small creatures stand low, big ones are lifted further; x is -4 unless the art is off-centre.
constexpr SpriteOffsetRow kOffsets[] = {
    {"goblin", {1.961, -12.745}},
    {"slime", {-4, -6.5}},
    {"bat", {-4, -24.0}},
    {"storm", {-4, -58.2}},
    {"imp", {-4, -44.8}},
    {"flame", {-4, -60.4}},
    {"shadow", {-4, -61.0}},
    {"skelking", {-4, -72.3}},
    {"skel", {-4, -9.423}},
    {"mrfrog", {-4, -0.16}},
    {"light", {-4, -57.6}},
    {"stonfi", {-4, -8.2}},
    {"cobra", {-4, -7.1}},
    {"gnoll", {-4, -14.6}},
    {"necro", {-4, -16.9}},
    {"leaf", {-4, -10.3}},
    {"alchemist", {-4, -47.5}},
    {"minotaur", {-4, -71.8}},
    {"icy", {-4, -12.2}},
    {"plaguedoctor", {-4, -31.4}},
    {"goblinrider", {-4, -46.0}},
    {"chicken", {-4, 3.0}},
    {"compsognathus", {-4, -13.9}},
    {"cutezombie", {-4, -30.2}},
    {"goldenpig", {-4, -5.8}},
    {"darkpig", {-4, -5.8}},
    {"demon", {-4, -33.7}},
    {"vellacourt", {-4, -29.5}},
    {"brineheart", {-4, -30.8}},
    {"captainhaldor", {-4, -32.1}},
    {"darkcaptain", {-4, -32.6}},
    {"banshee", {-4, -36.4}},
    {"witch", {-4, -34.0}},
    {"wisp", {-4, -18.7}},
    {"golin", {-4, -11.5}},
    {"mrinvisible", {-4, -28.8}},
    {"gargoyle", {-4, -35.2}},
    {"mummie", {-4, -31.9}},
    {"warlock", {-4, -33.3}},
    {"anubis", {-4, -37.0}},
    {"goblinassassin", {-4, -13.4}},
    {"dragonslayer", {3.678, -79.712}},
    {"goblinshaman", {-4, -15.1}},
    {"knight", {-4, -16.4}},
    {"pixie", {-4, -52.0}},
    {"skel_die", {-4, -9.423}},
    {"necro_dead_body", {-4, -4.0}},
    {"dark_minotaur", {-42, -41.732}},
    {"chicken_skill", {-4, -20.0}},
    {"alchemist_transformation", {-4, -47.5}},
    {"plague", {-4, -31.4}},
};

}  // namespace

// The span points into a constant with static storage, so a caller may keep it for the whole run.
std::span<const SpriteOffsetRow> creep_sprite_offsets() { return kOffsets; }

engine::Vector2 creep_sprite_offset(std::string_view key) {
  // A linear search that compares whole keys: "skel" does not match "skelking" or "skel_die", so
  // rows can stand in any order. If a key were entered twice, the first row would win.
  for (const SpriteOffsetRow& row : kOffsets)
    if (row.key == key) return row.offset;
  // An unknown key is not reported; its picture simply sits at the origin of its parent.
  return {};
}

}  // namespace game
