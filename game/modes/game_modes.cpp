/*
 * Builds the mode selection hub and keeps it in step with the player's state. The constructor
 * creates the entries, buttons, boss list and intro and connects their presses; ready resets
 * shared state in Global, sets the translated texts, saves and picks the next boss; process then
 * refreshes counts and gates each frame. The dungeon, PvP and mystic entries replace the hub
 * through hand_over, while the raid and the boss fight open inside it. A boss fight goes from a
 * row's button to start_boss, which checks the request, records the choice in Global and runs the
 * intro.
 */
#include "game/modes/game_modes.h"

#include <memory>

#include "engine/2d/animated_sprite2d.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/account/change_name.h"
#include "game/battle/battle_animations.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/battle/level_transition.h"
#include "game/creeps/avatars.h"
#include "game/creeps/overall_progress.h"
#include "game/modes/boss_layout.h"
#include "game/modes/boss_list.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/boss_start.h"
#include "game/modes/boss_transition.h"
#include "game/modes/hub_layout.h"
#include "game/modes/mode_rules.h"
#include "game/modes/player_card.h"
#include "game/state/constants.h"
#include "game/state/document_post.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/owned_request.h"
#include "game/ui/screen_factory.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = hub_layout;

namespace {

constexpr std::string_view kDragonPicture = "Sprites/Boss/dragon/idle.png";
constexpr int kButtonFontSize = 16;  // the hub buttons' caption size, down from which a long translation shrinks
constexpr int kEntryNameFontSize = 28;  // likewise for a mode's name, which must end before its count

// With the holder's 0.18 the figure ends at 0.63 for "big", 0.45 for "huge" and 0.9 for any other
// size, which includes the empty one passed when a boss has no stats.
double entry_scale(std::string_view size) {
  if (size == "big") return boss_layout::kEntryBigScale;
  if (size == "huge") return boss_layout::kEntryHugeScale;
  return boss_layout::kEntrySmallScale;
}

std::string daily_count(std::int64_t played) { return std::to_string(played) + "/" + std::to_string(kDailyPlays); }

}  // namespace

GameModes::GameModes() : engine::Control("GameModes") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  add_to_group(std::string(kGroup));
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(28, 30, 44));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  alpha_banner_ = ui_build::add_label(*this, "AlphaBanner", layout::kAlphaBanner);
  alpha_banner_->horizontal_alignment = engine::HAlign::Center;

  endless_ = add_entry("DungeonButton", layout::kEndless);
  endless_.button->pressed.connect(this, [this] {
    // hand_over makes the same check, but the music and the game state must not change either once
    // the hub is leaving.
    if (leaving_ || !parent()) return;
    utils(*tree()).play_music("Dungeon");
    global(*tree()).game_state = std::string(Constants::IDLE);
    hand_over("DUNGEON_BUTTON", {});
  });
  boss_ = add_entry("BossChallengeButton", layout::kBossChallenge);
  boss_.button->pressed.connect(this, [this] {
    // Clearing first keeps a second press from listing the bosses twice.
    clear_all_bosses();
    populate_all_bosses();
  });
  build_next_boss();
  raid_ = add_entry("DragonRaidButton", layout::kDragonRaid);
  raid_.figure = ui_build::add<engine::TextureRect>(*raid_.button, layout::kRaidFigure, "Figure", std::string(kDragonPicture));
  raid_.figure->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  raid_.figure->mouse_filter = engine::MouseFilter::Ignore;
  raid_.button->pressed.connect(this, [this] {
    start_dragon_raid();
    utils(*tree()).play_music("Dragon");
  });
  pvp_ = add_entry("PvpButton", layout::kPvp);
  pvp_.button->pressed.connect(this, [this] { hand_over("PVP_VIEW_BUTTON", scene_path::kPvpSelect); });
  mystic_ = add_entry("MysticButton", layout::kMystic);
  mystic_.button->pressed.connect(this, [this] { hand_over("MYSTIC_VIEW_BUTTON", scene_path::kMysticSelect); });

  build_bottom_buttons();
  build_player_section();
  // Empty until open_rank finds it by its group and adds a ranking screen. It covers the whole
  // hub, so it ignores the mouse to let presses through to the buttons.
  rank_scene_ = add_child_new<engine::Control>("RankScene");
  ui_build::fill(*rank_scene_);
  rank_scene_->mouse_filter = engine::MouseFilter::Ignore;
  rank_scene_->add_to_group(std::string(kRankGroup));
  boss_list_ = add_child_new<BossListWindow>();
  intro_ = add_child_new<BossTransition>();
  save_request_ = ui::add_request(*this, "SaveRequest", [](const engine::HttpResponse& reply) {
    engine::log_info("player document posted: " + std::to_string(reply.response_code));
  });
}

// The labels are children of the button, so hiding the button in refresh_entries hides them too,
// and they ignore the mouse so that a press on the text still reaches the button. Their boxes are
// the same for each entry, measured from the button's corner.
ModeEntry GameModes::add_entry(std::string name, const ui::Box& box) {
  ModeEntry entry;
  entry.button = ui_build::add_button(*this, std::move(name), box);
  auto add_text = [&](std::string label, ui::Box at, int size) {
    engine::Label* text = ui_build::add_label(*entry.button, std::move(label), at);
    text->font_size = size;
    text->mouse_filter = engine::MouseFilter::Ignore;
    return text;
  };
  entry.name = add_text("Name", layout::kEntryName, kEntryNameFontSize);
  entry.info = add_text("Info", layout::kEntryInfo, 20);
  entry.notice = add_text("Notice", layout::kEntryNotice, 18);
  entry.notice->font_color = engine::Color::rgb8(255, 120, 90);
  entry.count = add_text("Count", layout::kEntryCount, 22);
  return entry;
}

// Must run after the boss entry is added, as both figures hang under its button. They stay hidden
// until show_next_boss and refresh_entries decide which one shows.
void GameModes::build_next_boss() {
  auto add_holder = [this](std::string name, double unit) {
    auto* holder = boss_.button->add_child_new<engine::Node2D>(std::move(name));
    holder->position = {boss_layout::kEntryFigureX, boss_layout::kEntryFigureY};
    holder->scale = {unit, unit};
    return holder;
  };
  next_boss_ = add_holder("BossFigure", boss_layout::kEntryFigureUnit)->add_child_new<engine::AnimatedSprite2D>("Boss", tower_frames());
  next_boss_->visible = false;
  next_shadow_ = add_holder("ShadowFigure", boss_layout::kEntryShadowUnit)->add_child_new<BossesBerserkerForm>();
  next_shadow_->visible = false;
}

void GameModes::build_bottom_buttons() {
  rank_button_ = ui_build::add_button(*this, "RankButton", layout::kRankButton);
  rank_button_->pressed.connect(this, [this] { open_rank(scene_path::kRanking); });
  raid_rank_button_ = ui_build::add_button(*this, "DragonRaidRankButton", layout::kRaidRankButton);
  raid_rank_button_->pressed.connect(this, [this] { open_rank(scene_path::kDragonRaidRanking); });
  overall_button_ = ui_build::add_button(*this, "OverallButton", layout::kOverallButton);
  overall_button_->pressed.connect(this, [this] { open_overall_progress(); });
}

void GameModes::build_player_section() {
  card_ = ui_build::add<PlayerSectionGameMode>(*this, layout::kCard);
  player_section_ = add_child_new<engine::Control>("PlayerSection");
  ui_build::fill(*player_section_);
  player_section_->mouse_filter = engine::MouseFilter::Ignore;
  commanders_button_ = ui_build::add_button(*player_section_, "Open", layout::kCommandersButton);
  commanders_button_->pressed.connect(this, [this] { open_commanders(); });
  change_name_button_ = ui_build::add_button(*player_section_, "ChangeNameButton", layout::kChangeNameButton);
  change_name_button_->pressed.connect(this, [this] { player_section_->add_child(std::make_unique<ChangeName>()); });
  // Built once and kept hidden until open_commanders shows it, unlike ChangeName, which is created
  // at each press.
  avatars_ = player_section_->add_child(std::make_unique<Avatars>());
  avatars_->visible = false;
}

void GameModes::ready() {
  Global& g = global(*tree());
  g.game_state = std::string(Constants::GAME_MODE_SELECTION);
  // A shadow fight started and lost, or refused, must not leave the dungeon's boss towers shadowed.
  g.is_shadow = false;
  const ScreenText text(tree());
  const engine::Clock* clock = tree()->service<engine::Clock>();
  // Without a clock service the alpha's end is taken as the present time.
  const std::int64_t days = alpha_days_left(clock ? clock->unix_seconds() : kAlphaEndUnix);
  alpha_banner_->text = text.tr_format("ALPHA_ENDS", {std::to_string(days)});
  // Once the alpha is over, a count of none or fewer days tells the player nothing.
  alpha_banner_->visible = days > 0;
  setup_static_strings();
  save();
  g.player_dungeon.victory.reset();
  // Goes before refresh_entries, which reads the next_boss_normal_ set here.
  show_next_boss();
  refresh_entries();
}

void GameModes::setup_static_strings() {
  const ScreenText text(tree());
  ui_build::set_fitting_text(*endless_.name, text.tr("MODES_ENDLESS_DUNGEON"), kEntryNameFontSize);
  ui_build::set_fitting_text(*boss_.name, text.tr("MODES_BOSS_CHALLANGE"), kEntryNameFontSize);
  ui_build::set_fitting_text(*raid_.name, text.tr("MODES_DRAGON_RAID"), kEntryNameFontSize);
  // A first text without a name; show_next_boss writes it again with the boss's name added.
  boss_.info->text = text.tr("MODES_CURRENT_BOSS");
  ui_build::set_fitting_text(*pvp_.name, upper_case(text.tr("MODES_PVP")), kEntryNameFontSize);
  raid_.notice->text = text.tr("MODES_YOU_NEED_4");
  pvp_.notice->text = text.tr("MODES_YOU_NEED_LEVEL_TO_PLAY");
  boss_.notice->text = text.tr("MODES_YOU_NEED_LEVEL_TO_PLAY_BOSS");
  ui_build::set_fitting_text(*mystic_.name, text.tr("MODES_COMMING_SOON"), kEntryNameFontSize);
  boss_list_->title()->text = text.tr("MODES_BOSS_CHALLANGE");
  ui_build::set_fitting_caption(*commanders_button_, text.tr("COMMANDER_TITLE"), kButtonFontSize);
  ui_build::set_fitting_caption(*change_name_button_, text.tr("MODES_CHANGE_NAME"), kButtonFontSize);
  ui_build::set_fitting_caption(*overall_button_, text.tr("OVERALL_TITTLE"), kButtonFontSize);
  ui_build::set_fitting_caption(*rank_button_, text.tr("MODES_RANK"), kButtonFontSize);
  ui_build::set_fitting_caption(*raid_rank_button_, text.tr("MODES_DRAGON_RANK"), kButtonFontSize);
}

void GameModes::save() {
  // Inside the shell the post waits for a running screen switch's save, which posts the same
  // document when it ends, so opening the hub never sends a second copy over the first.
  if (auto* shell = ui::screen_host(*tree())) {
    shell->save();
  } else {
    post_player_document(*save_request_, global(*tree()));
  }
}

// Picks at most one figure: the normal sprite, the shadow form, or neither when no boss is next.
// The choice of the normal sprite is kept in next_boss_normal_ rather than applied here, because
// its visibility also depends on the boss challenge's gate, which refresh_entries checks.
void GameModes::show_next_boss() {
  const NextBossInfo next = utils(*tree()).get_next_boss();
  next_boss_normal_ = next.sprite && !next.is_shadow;
  next_shadow_->visible = next.sprite && next.is_shadow;
  if (next_boss_normal_) {
    next_boss_->play(*next.sprite);
    const BossStats* stats = global(*tree()).bosses_stats.find(*next.sprite);
    const double scale = entry_scale(stats ? stats->size : std::string_view{});
    next_boss_->scale = {scale, scale};
  } else if (next.sprite) {
    next_shadow_->sprite = *next.sprite;
    next_shadow_->load_sprites();
  }
  boss_.info->text = ScreenText(tree()).tr("MODES_CURRENT_BOSS") + ": " + next.name;
}

void GameModes::process(double) {
  // Put back to 1 each frame, so a game speed left over from a fight does not last in the hub.
  tree()->set_time_scale(1);
  refresh_entries();
}

// Reads the state afresh on each call instead of waiting to be told of changes, so new counts,
// scores or levels show on the next frame.
void GameModes::refresh_entries() {
  const Global& g = global(*tree());
  card_->show_player(g);
  raid_.count->text = daily_count(g.dragon_raid.times_played.whole());
  pvp_.count->text = daily_count(g.player_dungeon.times_played);
  const bool in_raid = g.game_state == Constants::DRAGON_RAID;
  // These three entries are hidden while the game state says a raid is on, and come back once it
  // says otherwise.
  for (const ModeEntry* entry : {&endless_, &boss_, &raid_}) entry->button->visible = !in_raid;
  endless_.info->text = "Level: " + std::to_string(g.currentLevel) + " - " + std::to_string(g.current_sub_level);
  raid_.info->text = "High score: " + Utils::format_number(g.dragon_raid.high_score);
  pvp_.info->text = "Score: " + std::to_string(g.pvpScore);

  // The level, the deck size and the raid's plays decide which modes are open; the lines below
  // turn the answers into disabled buttons, notices and figures.
  const ModeGates gates = mode_gates(g.currentLevel, g.deck.size(), g.dragon_raid.times_played.whole());
  pvp_.notice->visible = !gates.pvp;
  pvp_.button->disabled = !gates.pvp;
  // The boss button itself stays enabled below the level: a press clears the list, and
  // populate_all_bosses returns before showing the window.
  boss_.notice->visible = !gates.boss_challenge;
  next_boss_->visible = gates.boss_challenge && next_boss_normal_;
  // While the gate is closed the label keeps the visibility it had. Once it is open, the label
  // shows together with the normal figure and hides when the next boss is a shadow or there is
  // none.
  if (gates.boss_challenge) boss_.info->visible = next_boss_normal_;
  raid_.button->disabled = !gates.dragon_raid;
  raid_.figure->visible = gates.dragon_raid;
  raid_.notice->visible = gates.deck_notice;
}

void GameModes::open_commanders() {
  utils(*tree()).play_effect("WindowOpen");
  avatars_->visible = true;
}

void GameModes::open_overall_progress() { add_child(std::make_unique<OverallProgress>()); }

bool GameModes::start_boss(std::string_view name, bool is_shadow) {
  // A second start while one intro runs (a double tap, another row in the same frame) would turn
  // the shadow flag or the chosen boss under the fight about to open.
  if (intro_->busy()) return false;
  Global& g = global(*tree());
  g.is_shadow = is_shadow;
  if (check_boss_start(g, name, is_shadow) != BossStart::Allowed) return false;
  // An Allowed result means that check_boss_start found this key in the same table, so boss is not
  // null from here on.
  BossProgress* boss = (is_shadow ? g.shadow_bosses : g.bosses).find(name);
  g.selected_boss = boss;
  if (!is_shadow) g.selected_boss_index = std::string(name);
  g.game_state = std::string(Constants::BOSS_CHALLANGE);
  const std::string title = is_shadow ? ScreenText(tree()).tr("BERSERK") + " " + boss->name : boss->name;
  intro_->play_intro(name, upper_case(title), is_shadow);
  boss_list_->visible = false;
  return true;
}

// Adds to whatever the column holds, so clear_all_bosses has to run first. A level that is too low
// returns before the window is shown.
void GameModes::populate_all_bosses() {
  const Global& g = global(*tree());
  if (g.currentLevel < kBossChallengeLevel) return;
  const ScreenText text(tree());
  engine::VBoxContainer& list = *boss_list_->list();
  for (const BossListEntry& entry : boss_list_entries(g)) {
    auto row = std::make_unique<BossRow>();
    row->fields = boss_row_fields(g, text, entry);
    list.add_child(std::move(row));
  }
  auto* separator = list.add_child_new<engine::ColorRect>("Separator", engine::Color::rgb8(90, 96, 130));
  separator->custom_minimum_size = {boss_layout::kRowWidth, boss_layout::kSeparatorHeight};
  // Back to the top, as the scroll container outlives the old rows and may still be scrolled down.
  boss_list_->scroll()->set_scroll({});
  boss_list_->visible = true;
}

// Takes the last child each time until none is left, so the separator goes along with the rows.
void GameModes::clear_all_bosses() {
  engine::VBoxContainer& list = *boss_list_->list();
  // At once, not at the frame's end, so a list filled again in the same frame holds only its new rows.
  while (list.child_count() > 0) list.remove_child(list.get_child(list.child_count() - 1));
}

// The raid is added to the hub itself and the hub stays beneath it, unlike the modes opened by
// hand_over. If no screen can be made, nothing opens.
void GameModes::start_dragon_raid() {
  if (auto screen = instance_screen(*tree(), scene_path::kDragonRaid)) add_child(std::move(screen));
}

// Needs both the holder and the screen; a screen made when there is no holder is destroyed with
// its local pointer.
void GameModes::open_rank(std::string_view path) {
  engine::Node* holder = tree()->first_node_in_group(kRankGroup);
  if (auto screen = instance_screen(*tree(), path); holder && screen) holder->add_child(std::move(screen));
}

// Puts another screen under the hub's parent and removes the hub. leaving_ is set before the new
// screen is made, so further presses before the hub is gone cannot open a second one. An empty
// path stands for the dungeon, which begins with a LevelTransition instead of a screen made from a
// path. The hub is queued for removal rather than deleted, because the press handler that called
// this is still running on it.
void GameModes::hand_over(std::string_view last_screen, std::string_view path) {
  if (leaving_ || !parent()) return;
  leaving_ = true;
  global(*tree()).last_screen = std::string(last_screen);
  if (path.empty()) {
    parent()->add_child(std::make_unique<LevelTransition>());
  } else if (auto screen = instance_screen(*tree(), path)) {
    parent()->add_child(std::move(screen));
  }
  queue_free();
}

}  // namespace game
