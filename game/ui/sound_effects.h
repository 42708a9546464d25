#pragma once
// The game's sound effects: players in the group "sound_effects", each named after its effect.

#include <string_view>

#include "engine/scene/scene_tree.h"
#include "engine/services/audio_stream_player.h"

namespace game::ui {

// Plays the effect of that name; nothing for "" or a name no player has.
inline void play_effect(engine::SceneTree& tree, std::string_view effect) {
  if (effect.empty()) return;
  tree.call_group_as<engine::AudioStreamPlayer>("sound_effects", [effect](engine::AudioStreamPlayer* player) {
    if (player->name() == effect) player->play();
  });
}

}  // namespace game::ui
