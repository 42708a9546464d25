#pragma once
// Helpers for scene tests: drive controls through real input events, one frame per event, exactly as
// a player's finger would. Each helper installs the tree's GuiRouter if it is not there yet.

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/scene_tree.h"

namespace engine {

class Node;
class Control;
class LineEdit;

namespace ui_testing {

inline constexpr double kFrame = SceneTree::kPhysicsStep;

// A pointer down, then up, at `position`, each followed by one frame.
void click_at(SceneTree& tree, Vector2 position);
// Clicks at the centre of `control`. False (and no click) when the control is missing, hidden, or not
// the control a pointer there lands on (covered by another, clipped away).
bool press(Control* control);
// Presses the control `times` times within one frame: every pointer event is queued, then one frame
// runs (a double tap faster than the frame rate). False (and no press) as for `press`.
bool press_within_one_frame(const Control& control, int times = 2);
// `press` on the control at `path` below `from` (the tree's root when null).
bool press(SceneTree& tree, std::string_view path, Node* from = nullptr);
// Down at `from`, `steps` moves to `to` one frame apart, then up at `to`.
void drag(SceneTree& tree, Vector2 from, Vector2 to, int steps = 8);
// Clicks the field to focus it, then types `text` as one text event; false if the click missed it.
bool type_text(LineEdit* edit, std::string_view text);
// Sends one key press (keys::Backspace, keys::Enter, ...) and steps a frame.
void press_key(SceneTree& tree, int key);
// Sends the system back request and steps a frame.
void request_back(SceneTree& tree);

}  // namespace ui_testing
}  // namespace engine
