/*
 * Plays the game by pressing its own controls and stepping its scene tree until a screen, a fight
 * or a result appears. Helpers at the top read the global state to decide what to buy, wear or put
 * on the deck, and the player's methods then walk the screens to do it. make_new_account comes
 * first, then open_shell, because stepping a frame needs the watch node that open_shell adds. That
 * node counts physics steps, the source of all game time here, and fills the campaign log. Presses
 * that fail are collected as text for the test to report, and the method usually returns early.
 */
#include "tests/player/support/headless_player.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

#include "engine/2d/path2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/ui_testing.h"
#include "game/arena/boss_challenge.h"
#include "game/battle/campaign_level.h"
#include "game/battle/deck_sender.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/level_transition.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/creeps/card.h"
#include "game/creeps/creep_info.h"
#include "game/creeps/creep_rules.h"
#include "game/creeps/deck_builder.h"
#include "game/equipment/equipments_window.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/boss_start.h"
#include "game/modes/game_modes.h"
#include "game/modes/mode_rules.h"
#include "game/mystic/card_to_be_selected.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_power_up.h"
#include "game/mystic/mystic_select_screen.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/result_pvp_match.h"
#include "game/pvp/searching.h"
#include "game/raid/dragon_raid.h"
#include "game/raid/dragon_reward.h"
#include "game/rewards/chest.h"
#include "game/rewards/prize.h"
#include "game/rewards/won_prize.h"
#include "game/shell/game_scene.h"
#include "game/shell/menu_confirmation.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"
#include "tests/game/returning_player.h"

namespace player {
namespace {

using namespace game;

// press_bottom appends the button's name to these paths. "MainButton" gives
// Game/PlayerUi/Control/Bottom/MainButton here, and
// Game/PlayerUi/Control/BottomConfirmation/ConfMainButton with the second path.
constexpr std::string_view kBottom = "Game/PlayerUi/Control/Bottom/";
constexpr std::string_view kBottomConfirmation = "Game/PlayerUi/Control/BottomConfirmation/";
constexpr const char* kItemKinds[] = {"sword", "shield", "boots", "accessory"};
constexpr double kScreenSeconds = 30;   // a screen opens, a window closes, within this
constexpr double kFightSeconds = 1200;  // a fight or a run ends within this much game time

// The first live node of class T at or below `node` that `fits`, depth first.
template <class T, class Fits>
T* find_in(engine::Node* node, const Fits& fits) {
  // A node queued for deletion is skipped with its whole subtree, so a closing screen is not taken
  // for an open one. Null is accepted, so a lookup's result can be passed in unchecked.
  if (!node || node->is_queued_for_deletion()) return nullptr;
  if (auto* found = dynamic_cast<T*>(node); found && fits(*found)) return found;
  for (engine::Node* child : node->children())
    if (T* found = find_in<T>(child, fits)) return found;
  return nullptr;
}
template <class T>
T* find_in(engine::Node* node) {
  return find_in<T>(node, [](const T&) { return true; });
}

// Null both for an unknown id and for a creep that is not owned, so callers skip the two alike.
CreepRecord* deck_creep(Global& g, std::int64_t id) {
  CreepRecord* creep = g.Units.find(id);
  return creep && creep->own ? creep : nullptr;
}

// The deck creep whose next level costs least, with that cost.
std::pair<CreepRecord*, Number> cheapest_level_up(Global& g) {
  std::pair<CreepRecord*, Number> best{nullptr, 0};
  for (std::int64_t id : g.deck) {
    CreepRecord* creep = deck_creep(g, id);
    if (!creep) continue;
    const Number cost = level_up_cost(Number(decrypt(creep->level)), 1);
    // The strict comparison keeps the earlier deck place on a tie: costs of 50, 30 and 30 pick the
    // second creep.
    if (!best.first || cost < best.second) best = {creep, cost};
  }
  // With no usable creep on the deck this is still {nullptr, 0}, so callers have to test the creep
  // before the cost: a cost of 0 would look affordable.
  return best;
}

Number item_strength(const Global& g, const EquipmentRecord& item) {
  return g.calculate_base_stats_equipment(item, g.available_equips, true);
}

// The strongest owned item of `kind` (several creeps may wear one), when it is stronger than what
// `creep` wears now.
std::optional<std::int64_t> better_item(Global& g, CreepRecord& creep, std::string_view kind) {
  // The worn item is the one to beat, so an equally strong item never replaces it. With 10 worn
  // and 10 and 12 owned, the 12 is returned; with just another 10, nothing is. An empty slot
  // leaves this null, and then the first item of the kind is accepted at any strength.
  const EquipmentRecord* current = nullptr;
  if (const std::optional<std::int64_t>* id = creep_slot(creep, kind); id && *id)
    for (const EquipmentRecord& item : g.available_equips)
      if (item.id == **id) current = &item;
  const EquipmentRecord* best = current;
  for (const EquipmentRecord& item : g.available_equips) {
    if (item.type != kind) continue;
    if (!best || item_strength(g, item) > item_strength(g, *best)) best = &item;
  }
  // Covers both a player without items of this kind and a creep that already wears the strongest.
  if (!best || best == current) return std::nullopt;
  return best->id;
}

// Asks the same helpers that upgrade_deck acts on, so a true answer means there is something to
// buy or wear there. If the two drifted apart, play_campaign would leave stages for nothing.
bool wants_upgrade(Global& g) {
  const auto [creep, cost] = cheapest_level_up(g);
  if (creep && g.do_player_have_enough_souls(cost)) return true;
  for (std::int64_t id : g.deck)
    if (CreepRecord* creep = deck_creep(g, id))
      for (const char* kind : kItemKinds)
        if (better_item(g, *creep, kind)) return true;
  return false;
}

// The strongest owned creep off the deck, while the deck has a free place.
CreepRecord* creep_for_the_deck(Global& g) {
  // Null for a full deck is also what ends fill_deck's loop.
  if (g.deck.size() >= kDeckSize) return nullptr;
  CreepRecord* best = nullptr;
  for (CreepRecord& creep : g.Units) {
    if (!creep.own || std::find(g.deck.begin(), g.deck.end(), creep.id) != g.deck.end()) continue;
    if (!best || Utils::decrypt(creep.level) > Utils::decrypt(best->level)) best = &creep;
  }
  return best;
}

}  // namespace

// A node after the shell in the tree's order: every physics step it counts game time and, once per
// campaign stage, sees how the stage ended while its creeps are still in the tree.
class HeadlessPlayer::StageWatch : public engine::Node {
 public:
  // The player's clock is read from this node's count, so it has to go on processing even when
  // other nodes may not. If it stopped, play_campaign's time limit would stand still.
  StageWatch() : engine::Node("HeadlessPlayerWatch") { set_process_mode(engine::ProcessMode::Always); }

  std::int64_t steps = 0;
  // Not owned: it points at play_campaign's local log and is null outside a campaign, when steps
  // are still counted but stages are not.
  CampaignLog* log = nullptr;

 protected:
  void physics_process(double) override {
    ++steps;
    if (!log) return;
    Global& g = global(*tree());
    Main* stage = tree()->first_in_group<Main>("main");
    if (stage && stage != stage_.get()) {
      // The level and sub-level at the start are kept because the end is judged by whether the
      // state has moved on from them.
      stage_ = stage;
      counted_ = false;
      level_ = g.currentLevel;
      sub_level_ = g.current_sub_level;
    }
    // A stage that ends leaves its groups at once, but its nodes stay until the step's end.
    Main* watched = stage_.get();
    if (!watched || counted_ || !(watched->ended() || watched->is_queued_for_deletion())) return;
    // Set before the outcome is sorted, since an ended stage can still be there on later steps and
    // would be counted again.
    counted_ = true;
    // Queued for deletion without having ended means the player walked out, which is neither a win
    // nor a retry.
    if (!watched->ended()) {
      ++log->stages_left;
    } else if (g.currentLevel == level_ && g.current_sub_level == sub_level_) {
      // A stage begun at level 3, sub-level 4 is a retry if the state still says 3 and 4 when it
      // ends. Any other pair counts as won.
      ++log->retries;
      // Levels outside 1 to 20 still count in the total but have no slot here.
      if (level_ >= 1 && level_ <= 20) ++log->retries_by_level[std::size_t(level_)];
      const int walking = walking_creeps(*watched);
      // Adds one for the retry, not one for each creep: three creeps walking raise this by 1,
      // while the maximum below may rise to 3.
      log->retries_while_walking += walking > 0;
      log->most_walking_at_a_retry = std::max(log->most_walking_at_a_retry, walking);
    } else {
      ++log->stages_won;
      // Just a new highest level is recorded, so the list holds each level once. Its time runs
      // from open_shell, where the step count began, not from the start of the campaign.
      if (g.currentLevel > log->end_level) {
        log->end_level = g.currentLevel;
        log->levels_reached.emplace_back(double(steps) * engine::SceneTree::kPhysicsStep, g.currentLevel);
      }
    }
  }

 private:
  // Creeps are looked for as children of the map's path. Those that have left the stage or are
  // hidden do not count, and a stage without a map or path gives 0.
  static int walking_creeps(const Main& stage) {
    int walking = 0;
    if (stage.map() && stage.map()->path())
      for (engine::Node* node : stage.map()->path()->children())
        if (auto* creep = dynamic_cast<Unit*>(node); creep && !creep->has_left_stage() && creep->visible) ++walking;
    return walking;
  }

  engine::NodeRef<Main> stage_;
  bool counted_ = true;
  std::int64_t level_ = 0, sub_level_ = 0;
};

std::ostream& operator<<(std::ostream& out, const CampaignLog& log) {
  out << "levels " << log.start_level << " to " << log.end_level << ", stages won " << log.stages_won << ", retries "
      << log.retries << " (" << log.retries_while_walking << " while creeps walked, at most "
      << log.most_walking_at_a_retry << "), left " << log.stages_left << "; retries by level:";
  // Starts at 1 because the watch never writes slot 0.
  for (std::size_t level = 1; level < log.retries_by_level.size(); ++level)
    if (log.retries_by_level[level]) out << " " << level << ":" << log.retries_by_level[level];
  return out;
}

std::ostream& operator<<(std::ostream& out, const BossOutcome& fight) {
  return out << (fight.won ? "won" : fight.lost ? "lost" : "undecided") << ", boss health left "
             << fight.boss_health_left;
}

// Has to run before open_shell. The router installed here is also the one that missed asks which
// control takes a tap.
void HeadlessPlayer::make_new_account(engine::TestServices& services, const std::string& id, const std::string& name) {
  install_game(services.tree);
  engine::GuiRouter::install(services.tree);
  store_returning_player(services.tree, id, name);
}

HeadlessPlayer::HeadlessPlayer(engine::TestServices& services) : services_(services) {}

HeadlessPlayer::~HeadlessPlayer() = default;

Global& HeadlessPlayer::state() const { return global(services_.tree); }

void HeadlessPlayer::open_shell() {
  shell_ = &open_game_scene(services_.tree);
  // Child order puts the watch behind the shell, so the stage has had its step before the watch
  // looks at it. frame reads watch_, so nothing may step time before this line.
  watch_ = services_.tree.root()->add_child_new<StageWatch>();
  frame();
}

void HeadlessPlayer::frame() {
  services_.step(1, kStepsPerFrame * engine::SceneTree::kPhysicsStep);
  // Time is taken from the steps the watch really saw, not added up from assumed frame lengths.
  seconds_ = double(watch_->steps) * engine::SceneTree::kPhysicsStep;
}

// Returns false after noting the problem with its reason, so callers can simply stop without a
// message of their own.
bool HeadlessPlayer::press(std::string_view what, engine::Control* control) {
  // Controls may have moved or appeared since the last layout, and the hit test in missed goes by
  // their rectangles.
  engine::update_layout(*services_.tree.root());
  if (control && engine::ui_testing::press(control)) return true;
  problems_.push_back("could not press " + std::string(what) + missed(control));
  return false;
}

std::string HeadlessPlayer::missed(engine::Control* control) {
  if (!control) return ": it is not there";
  if (!control->is_visible_in_tree()) return ": it is hidden";
  const engine::Rect2 rect = control->global_rect();
  // The hit test is made at the control's centre, so the message can name whatever lies over it.
  engine::Control* over = engine::GuiRouter::of(services_.tree).control_at(rect.position + rect.size / 2);
  if (!over) return ": nothing takes the tap";
  std::string path = over->name();
  // Builds the path from the inside out and leaves the root off: a Panel inside a Game node under
  // the root reads "Game/Panel".
  for (engine::Node* up = over->parent(); up && up != services_.tree.root(); up = up->parent()) path = up->name() + "/" + path;
  return ": " + path + " takes the tap";
}

bool HeadlessPlayer::press_bottom(std::string_view button) {
  engine::update_layout(*services_.tree.root());
  // During a fight the menu's row of confirmation buttons covers it: leaving asks first.
  const std::string asked = std::string(kBottomConfirmation) + "Conf" + std::string(button);
  // The confirmation button may be absent or hidden, and then the plain menu button below is
  // pressed instead.
  auto* ask = services_.tree.root()->get_node_or_null(asked);
  if (ask && dynamic_cast<engine::Control*>(ask)->is_visible_in_tree()) {
    if (!press("the bottom menu's " + asked, dynamic_cast<engine::Control*>(ask))) return false;
    // No frame passes between the press and this lookup, so the question has to be in the tree as
    // soon as its button is pressed.
    auto* question = find_in<MenuConfirmation>(shell_);
    return question && press("the leave question's yes", question->yes());
  }
  return press("the bottom menu's " + std::string(button),
               services_.tree.root()->get_node<engine::Control>(std::string(kBottom) + std::string(button)));
}

void HeadlessPlayer::set_deck(const std::vector<std::int64_t>& ids, std::int64_t level) {
  Global& g = state();
  // Flags are cleared on all creeps first, so one that drops off the deck does not keep its mark.
  // The flags and the deck list have to agree. Creeps taken off stay owned.
  for (CreepRecord& creep : g.Units) creep.is_on_deck = false;
  for (std::int64_t id : ids) {
    // Every id must exist in Units, as the result of the lookup is used directly. A creep not
    // owned yet becomes owned, and its level is overwritten even if it was higher.
    CreepRecord& creep = *g.Units.find(id);
    creep.own = creep.is_on_deck = true;
    creep.level = encrypt(level);
  }
  g.deck = ids;
}

GameModes* HeadlessPlayer::open_hub() {
  // Searched anew at each use, because the hub can come or go in the frames between.
  auto hub = [this] { return find_in<GameModes>(shell_->scenes()); };
  if (hub()) {
    frame();  // the entries' gates follow the state at the frame
    return hub();
  }
  close_prize_screens();
  // A campaign prize or stage transition leads on by itself; the menu is for the stage after it.
  run_until([&] {
    return !find_in<WonPrize>(shell_->scenes()) && !find_in<LevelTransition>(shell_->scenes());
  }, kScreenSeconds);
  if (!press_bottom("MainButton")) return nullptr;
  if (!run_until([&] { return hub() != nullptr; }, kScreenSeconds)) {
    problems_.push_back("the main button opened no hub");
    return nullptr;
  }
  return hub();
}

// ---- Campaign --------------------------------------------------------------------------------

CampaignLog HeadlessPlayer::play_campaign(double seconds, std::int64_t stop_level) {
  CampaignLog log;
  log.start_level = log.end_level = state().currentLevel;
  watch_->log = &log;
  // The budget counts from now: 7200 seconds asked for at second 100 end at second 7300. It is
  // checked once per pass, so screens opened within a pass can run past it.
  const double end = seconds_ + seconds;
  // False means the campaign has to be entered from the hub: at the start, and again after a visit
  // to the deck or creeps screen.
  bool playing = false;
  // The reference empties when its stage is freed, so a later stage at the same address is not
  // mistaken for one already served.
  engine::NodeRef<Main> upgraded_at;
  while (seconds_ < end && state().currentLevel < stop_level) {
    if (!playing) {
      GameModes* hub = open_hub();
      if (!hub || !press("the dungeon entry", hub->dungeon_button())) break;
      playing = true;
    }
    frame();
    Main* stage = services_.tree.first_in_group<Main>("main");
    // Between two stages frames simply go on until the next one is in the group.
    if (!stage || stage->ended() || stage->is_queued_for_deletion()) continue;
    if (!state().idle_auto) press("auto-send", stage->deck()->auto_button());
    open_held_boxes();
    // Once a stage: the deck screen when a new creep may join the deck, then the creeps screen
    // when the souls buy a level or a better item waits.
    const bool to_deck = builds_deck && creep_for_the_deck(state());
    if (upgraded_at.get() != stage && (to_deck || wants_upgrade(state()))) {
      upgraded_at = stage;
      // The deck is filled first, so that a creep just added takes part in the choice of level-ups
      // and items.
      if (to_deck) fill_deck();
      upgrade_deck();
      playing = false;
    }
  }
  // Let the stage go for the hub, so whatever comes next starts from there.
  open_hub();
  // The log is a local, so the watch must let go of it before the return. This comes after
  // open_hub so that a stage left on the way there is still counted.
  watch_->log = nullptr;
  return log;
}

void HeadlessPlayer::open_held_boxes() {
  Main* stage = services_.tree.first_in_group<Main>("main");
  for (std::size_t rarity = 0; stage && rarity < 4; ++rarity) {
    engine::Control* holder = stage->chest_holder(rarity);
    if (!holder->visible) continue;
    if (auto* box = find_in<Chest>(holder)) press("a held box", box);
    close_prize_screens();
    // Closing the prize can step frames in which the stage ends, so the stage is looked up again.
    // Null ends the loop.
    stage = services_.tree.first_in_group<Main>("main");
  }
}

void HeadlessPlayer::close_prize_screens() {
  // A pass either presses OK or, when that is not possible yet, steps one frame. The limit keeps a
  // screen that will not close from holding the player forever, so one may still be open
  // afterwards. The direct press keeps a button that is not ready out of the problem list.
  for (int tries = 0; tries < 8; ++tries) {
    auto* screen = find_in<prize>(services_.tree.root());
    if (!screen) return;
    if (!screen->ok_button() || !engine::ui_testing::press(screen->ok_button())) frame();
  }
}

void HeadlessPlayer::scroll_into_view(engine::Control& control) {
  auto* scroll = control.find_parent<engine::ScrollContainer>();
  if (!scroll) return;
  // The control brought to the middle of the list by setting the scroll: the player only needs the
  // row in view, and a drag that starts on one of the list's buttons may press it.
  engine::update_layout(*services_.tree.root());
  const engine::Rect2 list = scroll->global_rect(), at = control.global_rect();
  // How far the control's middle lies below the list's middle. A list at y 100 and 400 high has
  // its middle at 300; a control at y 700 and 40 high has its at 720, so the scroll grows by 420.
  // A negative result scrolls back up.
  const double off_middle = at.position.y + at.size.y / 2 - (list.position.y + list.size.y / 2);
  scroll->set_scroll(scroll->scroll() + engine::Vector2{0, off_middle});
  frame();
}

// ---- Deck screen -----------------------------------------------------------------------------

template <class Screen>
Screen* HeadlessPlayer::open_from_bottom(std::string_view button, std::string_view what) {
  // Prize screens are closed before the menu is touched. If the wanted screen is open already, the
  // menu is not pressed and that screen is returned.
  close_prize_screens();
  auto screen = [this] { return find_in<Screen>(shell_->scenes()); };
  if (!screen() && !press_bottom(button)) return nullptr;
  if (!run_until([&] { return screen() != nullptr; }, kScreenSeconds)) {
    problems_.push_back("the bottom menu's " + std::string(button) + " opened no " + std::string(what));
    return nullptr;
  }
  return screen();
}

int HeadlessPlayer::fill_deck() {
  DeckBuilder* screen = open_from_bottom<DeckBuilder>("DeckButton", "deck screen");
  if (!screen) return 0;
  int added = 0;
  while (CreepRecord* creep = creep_for_the_deck(state())) {
    Card* card = find_in<Card>(screen->available_list(), [id = creep->id](const Card& c) { return c.id == id; });
    if (!card || !press("an owned creep's card", card)) break;
    frame();
    // If the tap had no effect, creep_for_the_deck would choose the same creep again and the loop
    // would not end.
    if (std::find(state().deck.begin(), state().deck.end(), creep->id) == state().deck.end()) {
      problems_.push_back("a tap on an owned creep's card did not put it on the deck");
      break;
    }
    ++added;
  }
  return added;
}

// ---- Creeps screen ---------------------------------------------------------------------------

int HeadlessPlayer::upgrade_deck() {
  CreepInfo* info = open_from_bottom<CreepInfo>("BlackSmithButton", "creeps screen");
  if (!info) return 0;
  Global& g = state();
  // One press must buy one level, because cheapest_level_up gives the cost of a single level and
  // that is what the souls are checked against.
  g.level_per_pressed = 1;
  int bought = 0;
  for (;;) {
    // Chosen again after each purchase, so levels spread over the deck: if buying lifts one
    // creep's cost from 10 to 15, another at 12 comes next.
    const auto [creep, cost] = cheapest_level_up(g);
    if (!creep || !g.do_player_have_enough_souls(cost)) break;
    // The level-up button works on the creep shown, so the chosen one has to be selected before
    // the press.
    if (info->current_card_index != creep->id) {
      if (Card* card = find_in<Card>(info->card_list(), [&](const Card& c) { return c.id == creep->id; })) {
        press("the card of creep " + std::to_string(creep->id), card);
      } else {
        info->update_all_labels(creep->id);  // what a tap on its card does
        frame();
      }
    }
    const std::int64_t before = decrypt(creep->level);
    // An unchanged level means the press bought nothing. Without this test the loop would press on
    // with the same creep and cost.
    if (!press("level up", info->level_up_button()) || decrypt(creep->level) == before) break;
    ++bought;
  }
  // Goes over a copy, because equip_strongest steps frames and the deck itself should not be
  // iterated meanwhile.
  for (std::int64_t id : std::vector<std::int64_t>(g.deck)) equip_strongest(id);
  return bought;
}

// Expects the creeps screen to be open already, as upgrade_deck leaves it; without it, or for a
// creep not owned, nothing happens. A slot that fails is skipped and the other kinds are still
// tried.
void HeadlessPlayer::equip_strongest(std::int64_t creep_id) {
  Global& g = state();
  CreepRecord* creep = deck_creep(g, creep_id);
  CreepInfo* info = find_in<CreepInfo>(shell_->scenes());
  if (!creep || !info) return;
  for (const char* kind : kItemKinds) {
    const std::optional<std::int64_t> item = better_item(g, *creep, kind);
    if (!item) continue;
    if (info->current_card_index != creep_id) {
      info->update_all_labels(creep_id);
      frame();
    }
    if (!press(std::string("the ") + kind + " slot", info->slot_button(kind))) continue;
    EquipmentsWindow* window = nullptr;
    if (!run_until([&] { return (window = find_in<EquipmentsWindow>(services_.tree.root())) != nullptr; }, kScreenSeconds)) {
      problems_.push_back(std::string("the ") + kind + " slot opened no equipment window");
      continue;
    }
    window->equip_from_tile(*item);  // what a tap on the item's tile does
    window->close();
    frame();  // the window goes at the frame's end
  }
}

// ---- Boss challenge --------------------------------------------------------------------------

std::optional<std::string> HeadlessPlayer::offered_boss() const {
  const Global& g = state();
  const NextBossInfo next = utils(services_.tree).get_next_boss();
  // The test for a sprite has to stand before the last condition, which dereferences it. Nothing
  // is pressed here; the answer comes from the state alone.
  if (!mode_gates(g.currentLevel, g.deck.size(), 0).boss_challenge || !next.sprite || next.is_shadow ||
      check_boss_start(g, *next.sprite, false) != BossStart::Allowed)
    return std::nullopt;
  return next.sprite;
}

BossOutcome HeadlessPlayer::fight_boss(std::string_view key) {
  // Early exits return this with started still false, which sets a fight that never opened apart
  // from one left undecided.
  BossOutcome outcome;
  GameModes* hub = open_hub();
  if (!hub || !press("the boss challenge entry", hub->boss_challenge().button)) return outcome;
  BossRow* row = nullptr;
  for (engine::Node* child : hub->boss_list()->list()->children())
    if (auto* found = dynamic_cast<BossRow*>(child); found && found->fields.sprite == key && !found->fields.is_shadow)
      row = found;
  // A row scrolled out of the list cannot be tapped, so it is brought into view before its button
  // is pressed.
  if (row) scroll_into_view(*row->start_button());
  if (!row || !press("the start of boss " + std::string(key), row->start_button())) return outcome;
  engine::NodeRef<BossChallenge> fight;
  if (!run_until([&] { return bool(fight = find_in<BossChallenge>(hub)); }, kScreenSeconds)) {
    problems_.push_back("the boss intro opened no fight");
    return outcome;
  }
  outcome.started = true;
  BossProgress* boss = state().bosses.find(key);
  // The completed flag remains set from an earlier win, so its value before the fight is needed to
  // judge this one.
  const bool beaten_before = boss && boss->completed;
  run_until([&] {
    if (!fight) return true;
    if (!state().idle_auto && fight->deck()) press("auto-send", fight->deck()->auto_button());
    // Noted while the boss stands, since it can be gone once the fight ends. The last value seen
    // is what a lost fight reports.
    if (Tower* standing = fight->boss()) outcome.boss_health_left = standing->health.whole();
    return fight->lost() && fight->lost()->visible;
  }, kFightSeconds);
  outcome.lost = !fight || (fight->lost() && fight->lost()->visible);
  // For a boss not beaten before, the completed flag is enough. For one beaten earlier, the fight
  // or its boss must also be gone.
  outcome.won = boss && boss->completed && (!beaten_before || !fight || !fight->boss());
  if (outcome.won) {
    // The line for lost also holds when the fight has merely closed, as it can after a win, so a
    // win overrides it.
    outcome.lost = false;
    outcome.boss_health_left = 0;
  } else if (!fight) {
    outcome.lost = true;
  }
  // Waits for the fight to leave the tree, so the next call does not start with it still open.
  run_until([&] { return !fight; }, kFightSeconds);
  // A first kill leaves its prize over the hub until it closes by itself or its OK is pressed.
  run_until([&] {
    WonPrize* won = find_in<WonPrize>(shell_->scenes());
    if (won && !won->close_button()->disabled) engine::ui_testing::press(won->close_button());
    return !won;
  }, kScreenSeconds);
  close_prize_screens();
  return outcome;
}

// ---- PVP -------------------------------------------------------------------------------------

std::optional<PvpMatch> HeadlessPlayer::play_pvp() {
  GameModes* hub = open_hub();
  if (!hub || !press("the PVP entry", hub->pvp().button)) return std::nullopt;
  PVPSelectScreen* menu = nullptr;
  if (!run_until([&] { return (menu = find_in<PVPSelectScreen>(shell_->scenes())) != nullptr; }, kScreenSeconds) ||
      !press("the PVP start", menu->start_button()))
    return std::nullopt;
  // The search waits for the back end's reply, which comes on the transport's own threads.
  PvpMatch match;
  if (!run_until([&] {
        // Game time here does not wait for the clock, so a short real pause on each check gives
        // the reply a chance to arrive before the limit in game seconds is used up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The name is copied while the search is open, because that screen is not there to ask
        // later.
        if (auto* search = find_in<searching>(shell_->scenes()); search && search->opponent())
          match.opponent = search->opponent()->info.name;
        // Stops as well when the PVP menu has gone without a fight; the check after the wait then
        // tells that case from a found opponent.
        return find_in<BossChallenge>(shell_->scenes()) != nullptr || !find_in<PVPSelectScreen>(shell_->scenes());
      }, kFightSeconds) || !find_in<BossChallenge>(shell_->scenes())) {
    problems_.push_back("a PVP search found no opponent");
    return std::nullopt;
  }
  ResultPVPMatch* result = nullptr;
  if (!run_until([&] { return (result = find_in<ResultPVPMatch>(shell_->scenes())) != nullptr; }, kFightSeconds)) {
    problems_.push_back("a PVP search and fight gave no result");
    return std::nullopt;
  }
  match.outcome = result->outcome();
  // The outcome has been read by now, so the screen may go. Waiting for that leaves the hub clear
  // for another match.
  engine::NodeRef<ResultPVPMatch> shown(result);
  run_until([&] { return !shown; }, kFightSeconds);
  return match;
}

// ---- Mystic and raid -------------------------------------------------------------------------

ModeRun HeadlessPlayer::play_mystic() {
  ModeRun run;
  GameModes* hub = open_hub();
  if (!hub || !press("the mystic entry", hub->mystic().button)) return run;
  MysticSelectScreen* menu = nullptr;
  if (!run_until([&] { return (menu = find_in<MysticSelectScreen>(shell_->scenes())) != nullptr; }, kScreenSeconds) ||
      !press("the mystic start", menu->start_button()))
    return run;
  engine::NodeRef<Mystic> mystic(menu->run());
  if (!mystic) {
    problems_.push_back("the mystic start opened no run");
    return run;
  }
  run.started = true;
  const double start = seconds_;
  run.ended = run_until([&] {
    if (!mystic) return true;
    if (mystic->ended()) return true;
    // An open choice is answered with its first power-up, and no card is bought on that check.
    if (mystic->choice_open()) {
      std::vector<MysticPowerUp*> choices = mystic->choices();
      if (!choices.empty()) engine::ui_testing::press(choices.front());
      return false;
    }
    // Cards are pressed directly, so a tap that does not land is not a problem to report. The
    // coins are asked for again at each card, as the one before may have spent them.
    for (CardToBeSelected* card : mystic->cards())
      if (card && card->select_button() && !card->select_button()->disabled && mystic->check_all_coins() > 0)
        engine::ui_testing::press(card->select_button());
    return false;
  }, kFightSeconds);
  run.seconds = seconds_ - start;
  // The score lives in the run's own node; if that is gone already, the default score stands.
  if (mystic) run.score = mystic->current_boss_level;
  return run;
}

ModeRun HeadlessPlayer::play_raid() {
  ModeRun run;
  GameModes* hub = open_hub();
  if (!hub || !press("the dragon raid entry", hub->dragon_raid().button)) return run;
  engine::NodeRef<DragonRaid> raid;
  if (!run_until([&] { return bool(raid = find_in<DragonRaid>(shell_->scenes())); }, kScreenSeconds)) {
    problems_.push_back("the raid entry opened no raid");
    return run;
  }
  run.started = true;
  const double start = seconds_;
  // The raid counts as ended when its reward appears or when the raid itself has gone.
  run.ended = run_until([&] { return !raid || find_in<DragonReward>(raid.get()) != nullptr; }, kFightSeconds);
  // Taken before the last wait, so the time the reward stays on screen is not part of the run.
  run.seconds = seconds_ - start;
  // Read from the global state, so it is there even if the raid's node has already gone.
  run.score = state().dragon_raid.dragon_score.whole();
  run_until([&] { return !raid; }, kFightSeconds);
  return run;
}

}  // namespace player
