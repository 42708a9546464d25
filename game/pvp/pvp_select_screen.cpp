/*
 * Builds the PVP menu and opens the screens behind its four buttons. The constructor lays out the
 * nodes and connects the presses; ready, which needs the tree, fills in the translated texts and
 * decides which buttons are usable; process then keeps the figures current from the global state.
 * The search, the history and the leaderboard open as children over the menu, while the own
 * dungeon replaces it under the same parent, after which leaving_ blocks further openings.
 */
#include "game/pvp/pvp_select_screen.h"

#include <memory>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/dungeon_rules.h"
#include "game/pvp/match_history.h"
#include "game/pvp/player_challenge.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/pvp/searching.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

PVPSelectScreen::PVPSelectScreen() : engine::Control("PVPSelectScreen") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(30, 26, 46));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  auto* title = captions_.bind("MODES_PVP", ui_build::add_label(*this, "Title", layout::kMenuTitle));
  title->horizontal_alignment = engine::HAlign::Center;
  title->font_size = 32;
  score_header_ = ui_build::add_label(*this, "ScoreHeader", layout::kMenuScoreHeader);
  score_ = ui_build::add_label(*this, "Score", layout::kMenuScore);
  record_header_ = ui_build::add_label(*this, "WinLoseHeader", layout::kMenuRecordHeader);
  record_ = ui_build::add_label(*this, "WinLose", layout::kMenuRecord);
  for (engine::Label* label : {score_header_, score_, record_header_, record_}) label->font_size = 24;

  dungeon_ = add_menu_button("YourDungeon", "YOUR_DUNGEON", "Sprites/UI/PVP/dungeon.png", 0);
  dungeon_.button->pressed.connect(this, [this] { open_own_dungeon(); });
  start_ = add_menu_button("StartMatch", "START_MATCH", "Sprites/UI/PVP/start.png", 1);
  start_.button->pressed.connect(this, [this] { open_over(search_, std::make_unique<searching>()); });
  history_ = add_menu_button("MatchHistory", "MATCH_HISTORY", "Sprites/UI/PVP/history.png", 2);
  history_.button->pressed.connect(this, [this] {
    auto window = std::make_unique<MatchHistory>();
    // The window gets a pointer to the player's match list, not a copy, and has it before it joins
    // the tree.
    window->matches = &global(*tree()).player_dungeon.matches;
    open_over(history_window_, std::move(window));
  });
  leaderboard_ = add_menu_button("Leaderboard", "DEFAULT_LEADERBOARD", "Sprites/UI/PVP/ranking.png", 3);
  leaderboard_.button->pressed.connect(this, [this] { open_over(ranking_, instance_screen(*tree(), scene_path::kPvpRanking)); });
  animation_ = pvp::add_fade(*this, {"start"});
}

PVPSelectScreen::MenuButton PVPSelectScreen::add_menu_button(std::string name, std::string_view title, std::string picture,
                                                             int row) {
  MenuButton entry;
  ui::Box box = layout::kMenuButton;
  box.x = layout::kMenuButtonX;
  // Row 1 starts at 250 + 118 = 368; with a button height of 100 the step leaves 18 between two
  // buttons.
  box.y = layout::kMenuButtonTop + layout::kMenuButtonStep * row;
  entry.button = ui_build::add_button(*this, std::move(name), box);
  entry.picture = ui_build::add<engine::TextureRect>(*entry.button, layout::kMenuButtonPicture, "Picture", std::move(picture));
  // Picture and caption lie on the button and ignore the mouse, so a press on them still reaches
  // the button.
  entry.picture->mouse_filter = engine::MouseFilter::Ignore;
  auto* caption = captions_.bind(title, ui_build::add_label(*entry.button, "Title", layout::kMenuButtonTitle));
  caption->font_size = 26;
  caption->vertical_alignment = engine::VAlign::Center;
  caption->mouse_filter = engine::MouseFilter::Ignore;
  return entry;
}

void PVPSelectScreen::ready() {
  Global& g = global(*tree());
  // Drops the outcome of an earlier fight, since the result screen reads this value to decide who
  // won.
  g.player_dungeon.victory.reset();
  captions_.apply(tree());
  const ScreenText text(tree());
  score_header_->text = text.tr("DEFAULT_SCORE") + ":";
  record_header_->text = text.tr("WIN") + "/" + text.tr("LOSE") + ":";
  // Once times_played equals kMatchesPerDay the start is shut, and its picture is hidden with it.
  const bool may_start = g.player_dungeon.times_played < pvp::kMatchesPerDay;
  start_.button->disabled = !may_start;
  start_.picture->visible = may_start;
  const bool has_history = !g.player_dungeon.matches.empty();
  history_.button->disabled = !has_history;
  history_.picture->visible = has_history;
  animation_->play("start");
  // Fills the score and the record now, so that they do not wait for the first frame.
  process(0);
}

void PVPSelectScreen::process(double) {
  const Global& g = global(*tree());
  score_->text = std::to_string(g.pvpScore);
  record_->text = std::to_string(g.player_dungeon.stats.win) + "/" + std::to_string(g.player_dungeon.stats.lose);
}

void PVPSelectScreen::open_over(engine::NodeRef<engine::Node>& opened, std::unique_ptr<engine::Node> screen) {
  // Three cases open nothing: the screen from an earlier press is still there, the menu is being
  // left, or no screen was made. Each kind of screen has its own reference, so one kind does not
  // block another here.
  if (opened || leaving_ || !screen) return;
  opened = add_child(std::move(screen));
}

void PVPSelectScreen::open_own_dungeon() {
  if (leaving_ || !parent()) return;
  // The menu lives on until queue_free takes effect, so the flag keeps a second press from adding
  // another dungeon.
  leaving_ = true;
  parent()->add_child(std::make_unique<PlayerChallenge>());
  queue_free();
}

}  // namespace game
