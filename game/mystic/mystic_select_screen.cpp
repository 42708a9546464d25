#include "game/mystic/mystic_select_screen.h"

#include <memory>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_layout.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

namespace layout = mystic_layout;

// The menu's buttons: name, caption, box. Only the left one starts anything.
struct MenuButtonRow {
  std::string_view name, caption;
  ui::Box box;
};
constexpr MenuButtonRow kButtons[] = {
    {"Bottom", translation_key("MYSTIC_LEADERBOARD"), layout::kMenuBottom},
    {"Top", translation_key("MYSTIC_BLACKSMITH"), layout::kMenuTop},
    {"Left", translation_key("MYSTIC_START"), layout::kMenuLeft},
    {"Right", translation_key("MYSTIC_DROP"), layout::kMenuRight},
};

}  // namespace

MysticSelectScreen::MysticSelectScreen() : engine::Control("MysticSelectScreen") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(30, 22, 48));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  for (const MenuButtonRow& row : kButtons) {
    engine::Button* button = captions_.bind(row.caption, ui_build::add_button(*this, std::string(row.name), row.box));
    button->font_size = 24;
    if (row.name == "Left") left_ = button;
  }
  left_->pressed.connect(this, [this] { start_run(); });
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  player_->add_animation("start", layout::kCardInit, false);
}

void MysticSelectScreen::ready() {
  utils(*tree()).play_effect("WindowOpen");
  global(*tree()).player_dungeon.victory.reset();
  player_->play("start");
  captions_.apply(tree());
}

Mystic* MysticSelectScreen::run() const {
  for (engine::Node* child : children())
    if (auto* mode = dynamic_cast<Mystic*>(child); mode && !mode->is_queued_for_deletion()) return mode;
  return nullptr;
}

void MysticSelectScreen::start_run() {
  // One run at a time: a second press while one runs opens nothing.
  if (run()) return;
  add_child(std::make_unique<Mystic>());
}

}  // namespace game
