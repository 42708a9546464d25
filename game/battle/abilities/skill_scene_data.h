#pragma once
// The scene data of the creep abilities: the radii of the areas a skill gives its creep and the
// animations its sprite plays, with their frame counts and whether they loop.

#include <string_view>

namespace game::skill_scene {

inline constexpr double kElementAuraRadius = 130;  // an aura creep's area per element
inline constexpr double kSkelRessRadius = 150;     // the skeleton king's resurrection aura
inline constexpr double kDeadBodiesRadius = 40;    // where a raised body meets its necromancer

struct SpriteClip {
  std::string_view name;
  int frames;
  double fps;
  bool loop;
};

// The creep sprite's skill animations beside each kind's own walk.
inline constexpr SpriteClip kSkillClips[] = {
    {"skel_die", 4, 6, false},        {"necro_dead_body", 6, 6, false}, {"alchemist_transformation", 6, 6, false},
    {"dark_minotaur", 4, 6, true},    {"chicken_skill", 4, 8, true},   {"gargoyle_stone", 1, 1, true},
    {"plague", 4, 6, true},
};

}  // namespace game::skill_scene
