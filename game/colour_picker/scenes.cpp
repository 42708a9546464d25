/*
 * Registers the picker's window with the scene registry, so it can be opened by path.
 */
#include "game/colour_picker/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/colour_picker/color_change_window.h"

namespace game {

void register_colour_picker_scenes(engine::SceneRegistry& registry) { registry.add<ColorChangeWindow>(); }

}  // namespace game
