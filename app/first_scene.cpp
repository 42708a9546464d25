#include "app/first_scene.h"

#include "app/placeholder_screen.h"
#include "engine/scene/scene_tree.h"

namespace app {

void create_first_scene(engine::SceneTree& tree) { tree.root()->add_child_new<PlaceholderScreen>(); }

}  // namespace app
