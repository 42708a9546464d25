// Panels are opaque or bare frames: a see-through panel lets the screen behind show through its text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/panel.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

class PanelsTest : public GameTreeTest {};

// Every panel under `node`, with its path below the scene's root.
void check_panels(const engine::Node& node, const std::string& where) {
  for (engine::Node* child : node.children()) {
    std::string path = where + "/" + child->name();
    if (const auto* panel = dynamic_cast<const engine::Panel*>(child)) {
      double alpha = panel->background.a;
      EXPECT_TRUE(alpha == 0 || alpha == 1) << path << " has a background alpha of " << alpha;
    }
    check_panels(*child, path);
  }
}

TEST_F(PanelsTest, EveryRegisteredScreenBuildsOpaquePanels) {
  std::vector<std::string> paths = tree.scenes().paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    std::unique_ptr<engine::Node> scene = tree.scenes().instance(path);
    ASSERT_TRUE(scene) << path;
    check_panels(*scene, path);
  }
}

}  // namespace
}  // namespace game
