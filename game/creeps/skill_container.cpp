/*
 * Builds a popup in two stages: the constructor creates the controls with empty content, and
 * ready() fills them from the public members once the node is in a tree. Translation needs that
 * tree, which is why the texts are not set earlier. The OK button and the back request both end in
 * close(), which hands one shared flag to the closing helper.
 */
#include "game/creeps/skill_container.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/back_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
// The boxes below are relative to this panel. The button is centred in it: 150 + 140 / 2 = 220,
// half of the width 440.
constexpr ui::Box kPanel{68, 330, 440, 300};
constexpr ui::Box kIcon{20, 20, 64, 64};
constexpr ui::Box kTitle{100, 30, 320, 40};
constexpr ui::Box kDescription{20, 100, 400, 110};
constexpr ui::Box kClose{150, 226, 140, 52};
}  // namespace

SkillContainer::SkillContainer() : ui::Window("SkillContainer", z_layer::kWindow, kPanel) {
  // The holder starts at the panel's corner and has its full size, so its children use panel
  // coordinates. It ignores the pointer because it covers the area where the Close button lies.
  auto* desc = ui_build::add<engine::Control>(*panel(), {0, 0, kPanel.width, kPanel.height}, "SkillDesc");
  desc->mouse_filter = engine::MouseFilter::Ignore;
  icon_ = ui_build::add<engine::TextureRect>(*desc, kIcon, "SkillIcon");
  title_ = ui_build::add_label(*desc, "Title", kTitle);
  title_->font_size = 22;
  description_ = ui_build::add_label(*desc, "Description", kDescription);
  description_->autowrap = true;
  close_ = ui_build::add_button(*panel(), "Close", kClose, "OK");
  close_->pressed.connect(this, [this] { close(); });
}

// Members changed after this has run no longer reach the controls, since the values are read here
// once.
void SkillContainer::ready() {
  Window::ready();
  const ScreenText texts(tree());
  title_->text = texts.tr(title);
  description_->text = texts.tr(description);
  icon_->texture = skill_icon;
  ui::close_on_back(*this, [this] { close(); });
}

// Both ways of closing share closing_, so a second request meets the flag the first one used.
void SkillContainer::close() {
  close_once(*this, closing_);
}

}  // namespace game
