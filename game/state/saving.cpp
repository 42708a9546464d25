/*
 * Makes one label and fills it in `ready`, where the translation service can be reached through
 * the tree; without that service the label shows the key "SAVING" itself.
 */
#include "game/state/saving.h"

#include "engine/scene/scene_tree.h"
#include "engine/services/translation.h"
#include "engine/ui/label.h"

namespace game {

Saving::Saving() : engine::Control("Saving") { text_ = add_child_new<engine::Label>("text"); }

void Saving::ready() {
  const auto* translation = tree()->service<engine::Translation>();
  text_->text = translation ? translation->tr("SAVING") : "SAVING";
}

}  // namespace game
