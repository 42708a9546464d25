/*
 * Builds the mystic menu in code and opens what its buttons lead to. The constructor makes the
 * buttons from a table, adds a hidden drops panel and connects the presses; ready() then does the
 * work that needs the scene tree. A run is added as a child of the menu, and the child list is the
 * only record that one is in progress, so run() searches it instead of reading a flag.
 */
#include "game/mystic/mystic_select_screen.h"

#include <memory>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_layout.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/back_request.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout = mystic_layout;

// The menu's buttons: name, caption, box.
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

// Neither the root nor the backdrop takes the mouse, though both fill the screen.
MysticSelectScreen::MysticSelectScreen() : engine::Control("MysticSelectScreen") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(30, 22, 48));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  for (const MenuButtonRow& row : kButtons) {
    // bind hands back the button it was given; its caption key is applied in ready(), once there
    // is a tree.
    engine::Button* button = captions_.bind(row.caption, ui_build::add_button(*this, std::string(row.name), row.box));
    button->font_size = 24;
  }
  // Looked up by the names in kButtons: a row renamed there must be renamed here too, while the
  // order of the rows does not matter.
  left_ = get_node<engine::Button>("Left");
  top_ = get_node<engine::Button>("Top");
  bottom_ = get_node<engine::Button>("Bottom");
  right_ = get_node<engine::Button>("Right");
  left_->pressed.connect(this, [this] { start_run(); });
  top_->pressed.connect(this, [this] { open_blacksmith(); });
  bottom_->pressed.connect(this, [this] { open_leaderboard(); });
  build_drops_panel();
  right_->pressed.connect(this, [this] { drops_->visible = true; });
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  player_->add_animation("start", layout::kCardInit, false);
}

// What one run pays: the coins of each boss that falls (before any "rarity_coins" power-up).
void MysticSelectScreen::build_drops_panel() {
  drops_ = ui_build::add_panel(*this, "Drops", layout::kDropsPanel);
  drops_->z_index = z_layer::kWindow;
  drops_->visible = false;
  captions_.bind("MYSTIC_DROP", ui_build::add_centred_label(*drops_, "Title", layout::kDropsTitle, {.font_size = 28}));
  // With the power-ups at level 0 this is the base payout, 5, 4, 3 and 2 coins, taken from the
  // rules so that the panel cannot drift from them.
  const mystic::RarityCoins paid = mystic::kill_payout(mystic::start_power_ups());
  // The index ties rarity, box and picture together, so the layout tables must follow the order of
  // kRarities. at() throws if the payout lacks one of the rarities.
  for (std::size_t i = 0; i < mystic::kRarities.size(); ++i) {
    const ui::Box& box = layout::kDropsCoins[i];
    // The picture is a square as high as the box, and the count takes the rest after a gap of 8. A
    // box at x 20, 120 wide and 32 high gives a picture from 20 to 52 and a count from 60 to 140.
    ui_build::add<engine::TextureRect>(*drops_, {box.x, box.y, box.height, box.height}, "Coin" + std::to_string(i),
                                       std::string(layout::kCoinPictures[i]));
    engine::Label* count = ui_build::add_label(*drops_, "Count" + std::to_string(i),
                                               {box.x + box.height + 8, box.y, box.width - box.height - 8, box.height},
                                               "x" + std::to_string(paid.at(std::string(mystic::kRarities[i]))));
    count->vertical_alignment = engine::VAlign::Center;
    count->font_size = 24;
  }
  auto* note = captions_.bind("MYSTIC_DROPS_NOTE", ui_build::add_label(*drops_, "Note", layout::kDropsNote));
  note->autowrap = true;
  drops_close_ = captions_.bind("CLOSE", ui_build::add_button(*drops_, "Close", layout::kDropsClose));
  // Closing only hides the panel: it is built once, and the drops button shows the same one again.
  drops_close_->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    drops_->visible = false;
  });
}

void MysticSelectScreen::ready() {
  utils(*tree()).play_effect("WindowOpen");
  global(*tree()).player_dungeon.victory.reset();
  player_->play("start");
  captions_.apply(tree());
  ui::press_on_back(*drops_, *drops_close_);  // the drops panel closes as a window does, while it shows
}

// The first child that is a live run, or null. A run queued for deletion is still a child until it
// is freed, but is passed over, so the start button can already open the next one.
Mystic* MysticSelectScreen::run() const {
  for (engine::Node* child : children())
    if (auto* mode = dynamic_cast<Mystic*>(child); mode && !mode->is_queued_for_deletion()) return mode;
  return nullptr;
}

// The creeps screen, as the bottom menu's creeps button opens it.
void MysticSelectScreen::open_blacksmith() {
  if (ui::ScreenHost* shell = ui::screen_host(*tree())) shell->open_menu_screen(Constants::CREEP_INFO);
}

void MysticSelectScreen::open_leaderboard() {
  // The menu takes ownership of the new screen; when none could be made, the press does nothing.
  if (auto board = instance_screen(*tree(), scene_path::kRanking)) add_child(std::move(board));
}

void MysticSelectScreen::start_run() {
  // One run at a time: a second press while one runs opens nothing.
  if (run()) return;
  add_child(std::make_unique<Mystic>());
}

}  // namespace game
