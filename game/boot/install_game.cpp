#include "game/boot/install_game.h"

#include "engine/scene/scene_tree.h"
#include "game/arena/scenes.h"
#include "game/battle/scenes.h"
#include "game/colour_picker/scenes.h"
#include "game/creeps/scenes.h"
#include "game/equipment/equipment_confirmations.h"
#include "game/equipment/scenes.h"
#include "game/modes/scenes.h"
#include "game/mystic/scenes.h"
#include "game/pvp/scenes.h"
#include "game/raid/scenes.h"
#include "game/ranking/scenes.h"
#include "game/rewards/admob.h"
#include "game/rewards/confirmation_shop_mode.h"
#include "game/rewards/scenes.h"
#include "game/shell/scenes.h"
#include "game/state/singletons.h"
#include "game/ui/confirmation_window.h"
#include "game/ui/scenes.h"

namespace game {
namespace {

// Each subsystem's scene registration. A new subsystem folder adds its `register_*_scenes`
// here; nothing below this folder needs to know it.
using RegisterScenes = void (*)(engine::SceneRegistry&);
constexpr RegisterScenes kSubsystemScenes[] = {
    register_ui_scenes,
    register_shell_scenes,
    register_creeps_scenes,
    register_colour_picker_scenes,
    register_equipment_scenes,
    register_battle_scenes,
    register_rewards_scenes,
    register_modes_scenes,
    register_pvp_scenes,
    register_raid_scenes,
    register_arena_scenes,
    register_ranking_scenes,
    register_mystic_scenes,
};

// The confirmation window's modes, added by the folders whose screens open it.
using AddModes = void (*)(ConfirmationModes&);
constexpr AddModes kConfirmationModes[] = {add_shop_confirmation_mode, add_equipment_confirmation_modes};

}  // namespace

void install_game(engine::SceneTree& tree) {
  if (!tree.root()->get_node("Global")) install_singletons(tree);
  install_admob(tree);
  for (RegisterScenes register_scenes : kSubsystemScenes) register_scenes(tree.scenes());
  for (AddModes add_modes : kConfirmationModes) add_modes(confirmation_modes(tree));
}

}  // namespace game
