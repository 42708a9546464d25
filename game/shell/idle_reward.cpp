/*
 * Works out what a player earned while away and pays it, measured on the server's clock. ready()
 * counts the login day and asks for that clock; the reply leads to pay_time_away(), which raises
 * the campaign level first and then derives experience, souls, gold and blood from the new level.
 * The plain amounts are credited at once and kept in soul, gold and blood, so the offer for gems
 * works from those fields: on_double() shows them tripled and on_confirm() pays. The free
 * functions at the top hold the arithmetic and touch no shared state.
 */
#include "game/shell/idle_reward.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/http_request.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/data/commander_rules.h"
#include "game/data/rune_effects.h"
#include "game/state/backend_call.h"
#include "game/state/constants.h"
#include "game/state/daily_reset.h"
#include "game/state/document_post.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/resources_labels.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/http_reply.h"
#include "game/ui/owned_request.h"
#include "game/ui/services_access.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

using Box = ui::Box;

// The window's pieces, inside its panel.
constexpr Box kIdleDesc{20, 16, 440, 30};
constexpr Box kCollectRes{20, 64, 440, 30};
// The sprite and the resources start at the same height in the panel: the sprite shows while the
// clock is awaited, and on_server_clock() swaps it for the resources.
constexpr Box kSprite{200, 104, 80, 60};
constexpr Box kResources{40, 104, 420, 40};
constexpr Box kDungeonLevel{20, 170, 440, 90};
constexpr Box kAvatar{20, 270, 440, 110};
constexpr Box kDoubleReward{20, 390, 440, 100};
constexpr Box kConfirm{160, 500, 160, 52};
constexpr Box kClose{428, 8, 44, 44};
constexpr Box kClose2{160, 556, 160, 48};

constexpr std::int64_t kMsPerLevelTry = 700000;
const engine::Color kTripledColor{1, 0.6, 0.1, 1};

}  // namespace

// A try that fails leaves the level and so the threshold unchanged, which means the later ones
// fail too. With 2 100 000 ms there are 3 full spans and the loop runs twice: at level 10 and
// power 800 the threshold is 50 × 10 + 280 = 780, so the level becomes 11; then 51 × 11 + 280 =
// 841 stops it. Under 1 400 000 ms no try is made.
std::int64_t idle_level_after(std::int64_t level, Number power, Number ms_away) {
  std::int64_t tries = (ms_away / Number(kMsPerLevelTry)).whole();
  for (std::int64_t counter = 1; counter < tries; ++counter) {
    Number threshold = (Number(level) + Number(40)) * Number(level) + Number(280);
    if (power > threshold) ++level;
  }
  return level;
}

// Integer division drops the rest: 12 levels give 2 boxes, and with 4 held the sum of 6 is cut to
// 5.
std::int64_t idle_common_boxes_after(std::int64_t held, std::int64_t levels_gained) {
  std::int64_t boxes = levels_gained / 5;
  return boxes + held <= 5 ? boxes + held : 5;
}

// Here t counts tenths of a second. For 1 000 000 ms at level 3, t is 10 000 and t / 2500 is 4,
// giving 10 × 4 × 3 = 120 souls, 7 × 4 × 3 = 84 gold and 1 × 3 = 3 blood.
IdleAmounts idle_amounts(Number ms_away, std::int64_t level) {
  Number t = ms_away.truncated() / Number(100);
  Number l(level);
  return {Number(10) * (t / Number(2500)) * l, Number(7) * (t / Number(2500)) * l, (t / Number(10000)) * l};
}

IdleReward::IdleReward() : ui::Window("IdleReward", z_layer::kIdleReward, ui::kWindowPanel) {
  engine::Panel* panel = this->panel();
  auto* idle_desc = captions.bind("IDLE_REVISIT_REWARD", ui_build::add_label(*panel, "IdleDesc", kIdleDesc));
  idle_desc->font_size = 22;
  idle_desc->horizontal_alignment = engine::HAlign::Center;
  collect_res_ = captions.bind("IDLE_COLLECT_RESOURCE", ui_build::add_label(*panel, "CollectRes", kCollectRes));
  collect_res_->horizontal_alignment = engine::HAlign::Center;
  sprite_ = ui_build::add<engine::ColorRect>(*panel, kSprite, "Sprite", engine::Color::rgb8(90, 90, 140));
  sprite_->mouse_filter = engine::MouseFilter::Ignore;
  resources_ = ui_build::add<Resources>(*panel, kResources);
  resources_->visible = false;
  // build_sections() creates double_button_, so it has to run before the signal is connected to it
  // below.
  build_sections(*panel);

  confirm_ = ui_build::add_button(*panel, "Confirm", kConfirm, "OK");
  confirm_->visible = false;
  auto* close_button = ui_build::add_button(*panel, "Close", kClose, "X");
  auto* close2 = ui_build::add_button(*panel, "Close2", kClose2, "OK");
  for (engine::Button* button : {close_button, close2}) {
    button->pressed.connect(this, [this] {
      utils(*tree()).play_effect("Close Window");
      close();
    });
  }
  set_back_button(*close_button);
  confirm_->pressed.connect(this, [this] { on_confirm(); });
  double_button_->pressed.connect(this, [this] { on_double(); });

  get_unix_time_ = ui::add_request(*this, "GetUnixTime", [this](const engine::HttpResponse& r) { on_server_clock(r); });
  post_ = add_child_new<engine::HttpRequest>("UpdateUser");
}

void IdleReward::build_sections(engine::Control& panel) {
  dungeon_level_ = ui_build::add<engine::Control>(panel, kDungeonLevel, "DungeonLevel");
  dungeon_level_->visible = false;
  captions.bind("MODES_ENDLESS_DUNGEON", ui_build::add_label(*dungeon_level_, "DungeonDesc", {0, 0, kDungeonLevel.width, 28}));
  from_ = ui_build::add_label(*dungeon_level_, "From", {60, 40, 120, 36});
  ui_build::add_label(*dungeon_level_, "Arrow", {180, 40, 80, 36}, "->")->font_size = 24;
  to_ = ui_build::add_label(*dungeon_level_, "To", {260, 40, 120, 36});
  from_->font_size = to_->font_size = 24;
  walk_ = dungeon_level_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  walk_->add_animation("walk", 1.0, true);

  avatar_ = ui_build::add<engine::Control>(panel, kAvatar, "Avatar");
  avatar_->visible = false;
  auto* section = ui_build::add<engine::Control>(*avatar_, {0, 0, kAvatar.width, kAvatar.height}, "PlayerSection");
  auto* pic = ui_build::add<engine::Control>(*section, {0, 0, 96, 96}, "pic");
  pic_shadow_ = ui_build::add<engine::TextureRect>(*pic, {4, 4, 92, 92}, "PicShadow");
  commander_pic_ = ui_build::add<engine::TextureRect>(*pic, {0, 0, 92, 92}, "CommanderPic");
  // The shadow gets the same texture as the commander's picture, tinted half-transparent black and
  // set off by 4 units.
  pic_shadow_->modulate = engine::Color{0, 0, 0, 0.5};
  level_ = ui_build::add_label(*section, "Level", {110, 0, 200, 30});
  xp_ = ui_build::add_label(*avatar_, "Xp", {110, 40, 300, 36});
  xp_->font_size = 22;

  double_reward_ = ui_build::add<engine::Control>(panel, kDoubleReward, "DoubleReward");
  double_reward_->visible = false;
  captions.bind("DOUBLE_IDLE", ui_build::add_label(*double_reward_, "DoubleDesc", {0, 0, kDoubleReward.width, 28}));
  // The price is in gems: the icon says so before the figure.
  ui_build::add<engine::TextureRect>(*double_reward_, {0, 36, 28, 28}, "GemIcon", "Sprites/UI/Misc/shop_btn_icon_gem.png");
  amount_ = ui_build::add_label(*double_reward_, "Amount", {34, 40, 120, 36});
  double_button_ = ui_build::add_button(*double_reward_, "Double", {280, 36, 160, 52}, "x3");
}

Number IdleReward::idle_reward(Number amount) const {
  return idle_reward_with_rune(amount, global(*tree()).runes);
}

void IdleReward::ready() {
  Window::ready();
  Global& state = global(*tree());
  // Too short a run: the window goes, and its request with it, so nothing is paid.
  if (state.time_played < kMinimumTimePlayed) queue_free();
  if (state.equipments_owned.empty()) {
    for (const EquipmentRecord& item : state.available_equips) state.equipments_owned.push_back({item.id, item.type});
  }
  amount_->text = std::to_string(cost_to_triple);
  // A last visit of zero gives no start to measure from, so no clock is asked for and nothing is
  // paid. The day is recorded without moving the quest on, so this visit itself is not counted.
  if (state.last_visit == Number(0)) {
    quests(*tree()).progressive.find(Constants::LOGIN_CONSECUTIVE)->last_login_day =
        clock_of(*tree()).local_datetime().day;
    close();
    return;
  }
  // Counted before the request goes out, so the login holds even when the server clock cannot be
  // read.
  count_login_day();
  backend::send(*get_unix_time_, state.get_unix_url());
}

void IdleReward::count_login_day() {
  Quests& quest_store = quests(*tree());
  ProgressiveQuest* login = quest_store.progressive.find(Constants::LOGIN_CONSECUTIVE);
  int today = clock_of(*tree()).local_datetime().day;
  if (!login || today == login->last_login_day) return;
  quest_store.update_quest_current_amount(Constants::LOGIN_CONSECUTIVE, 1, false);
  login->last_login_day = today;
}

void IdleReward::on_server_clock(const engine::HttpResponse& response) {
  std::optional<backend::UnixTimeReply> reply;
  if (std::optional<engine::Variant> body = json_body(response)) reply = backend::parse_unix_time(*body);
  // Without a readable server clock nothing can be measured: the window closes unpaid.
  if (!reply || !reply->time || !reply->date || !reply->clock) {
    if (response.response_code == 200) engine::log_error("idle reward: the server clock reply could not be read");
    close();
    return;
  }
  Global& state = global(*tree());
  collect_res_->visible = false;
  sprite_->visible = false;
  resources_->visible = true;
  double_reward_->visible = state.get_gems() > cost_to_triple;
  // pay_time_away() dereferences state.server_date, so the clock has to be stored before it is
  // called.
  set_server_clock(state, *reply);
  pay_time_away(*reply->time);
}

void IdleReward::pay_time_away(Number server_time_ms) {
  engine::SceneTree& scene_tree = *tree();
  Global& state = global(scene_tree);
  Number away = server_time_ms.truncated() - state.last_visit.truncated();

  std::int64_t old_level = state.currentLevel;
  // The level is raised before anything else because the experience and the amounts below are
  // computed from the new one.
  state.currentLevel = idle_level_after(old_level, state.power, away);
  if (state.currentLevel != old_level) {
    dungeon_level_->visible = true;
    from_->text = std::to_string(old_level);
    to_->text = std::to_string(state.currentLevel);
    walk_->play("walk");
    AsciiNumber& common = *state.player_resources.chests.find(Constants::COMMON);
    common = encrypt(idle_common_boxes_after(decrypt(common), state.currentLevel - old_level));
  }

  // A server date behind the device's removes the window (it still pays). Whole dates are
  // compared, so the first of a month is not taken for a day before the thirty-first.
  engine::DateTime device = clock_of(scene_tree).utc_datetime();
  const ServerDate& server = *state.server_date;
  if (day_number(server.year, server.month, server.day) < day_number(device.year, device.month, device.day)) {
    queue_free();
  }

  experience = commander_idle_experience(state.currentLevel, away);
  show_experience();
  check_daily_reset(scene_tree, server_time_ms);

  IdleAmounts amounts = idle_amounts(away, state.currentLevel);
  // The rune's raise comes before the cut to whole numbers, so no fraction is dropped ahead of it.
  // These fields are also the base of the gem offer.
  soul = idle_reward(amounts.soul).truncated();
  gold = idle_reward(amounts.gold).truncated();
  blood = idle_reward(amounts.blood).truncated();
  resources_->update_labels(gold, soul, blood);
  reset_totems(scene_tree);

  // Without a whole soul the window closes with no gold or blood credited and no document posted
  // here; the level, boxes and experience set above stay.
  if (soul <= Number(0)) {
    close();
    return;
  }
  state.receive_souls(soul, false);
  state.receive_gold(gold, false);
  state.receive_blood(blood, false);
  // Posted after the credits so that the state handed over already contains them.
  post_player_document(*post_, state);
}

// Credits the experience as well as showing it, so it must run once per payment. When no commander
// matches state.avatar nothing is added and the section stays hidden.
void IdleReward::show_experience() {
  Global& state = global(*tree());
  CommanderRecord* commander = state.Avatars.find(state.avatar);
  if (!commander) return;
  add_commander_experience(*commander, experience);
  xp_->text = "+ " + Utils::format_number(experience) + " xp";
  commander_pic_->texture = commander->texture;
  pic_shadow_->texture = commander->texture;
  level_->text = std::to_string(decrypt(commander->level));
  avatar_->visible = true;
}

// Changes only what is shown: the fields keep the plain amounts and no gems are spent until
// on_confirm(). Hiding the offer takes its button away, and Confirm appears instead.
void IdleReward::on_double() {
  resources_->update_labels(gold * Number(3), soul * Number(3), blood * Number(3));
  resources_->change_color(kTripledColor);
  confirm_->visible = true;
  double_reward_->visible = false;
}

// The plain amounts were credited by pay_time_away(), so this adds three times as much on top: 100
// souls already paid become 400 in all.
void IdleReward::on_confirm() {
  Global& state = global(*tree());
  // The gems may have gone since the offer was shown; then the offer is simply withdrawn.
  if (state.get_gems() >= cost_to_triple) {
    state.receive_souls(soul * Number(3), false);
    state.receive_gold(gold * Number(3), false);
    state.receive_blood(blood * Number(3), false);
    state.spend_player_gems(cost_to_triple);
    utils(*tree()).play_effect("ItemBuy");
  }
  close();
}

void IdleReward::close() { queue_free(); }

}  // namespace game
