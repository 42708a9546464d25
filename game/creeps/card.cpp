/*
 * Builds the creep card and keeps it in step with its public fields. The constructor makes the
 * child nodes and the tap animation; a creator then fills the fields, through show_creep(),
 * set_display() or by hand, and ready() settles the colours, the link to the information screen
 * and the dark look. process() redraws labels, badge, frame and fade from the fields and the
 * global state each frame, so a new level or rank needs no further call. A tap goes to on_tap(),
 * whose effect depends on the global game state and the card's section.
 */
#include "game/creeps/card.h"

#include <algorithm>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/colours/colour_swap.h"
#include "game/creeps/card_hosts.h"
#include "game/creeps/creep_frames.h"
#include "game/creeps/creep_rules.h"
#include "game/creeps/screen_look.h"
#include "game/data/chromas_data.h"
#include "game/ui/ui_build.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

namespace {

using C = Constants;
constexpr double kFadedAlpha = 0.5;
constexpr double kSpriteScale = 1.3;
constexpr engine::Color kDarkLook{0.08, 0.08, 0.1, 1};
constexpr engine::Color kHighlight{1, 0.95, 0.4, 0.28};

bool in_deck(const Global& state, std::int64_t id) {
  return std::find(state.deck.begin(), state.deck.end(), id) != state.deck.end();
}

}  // namespace

Card::Card() : engine::TextureButton("Card") {
  set_size(kSize);
  custom_minimum_size = kSize;
  add_to_group("card");
  sprite_ = add_child_new<engine::AnimatedSprite2D>("Sprite", creep_sprite_frames());
  sprite_->position = {kSize.x / 2, 74};
  sprite_->scale = {kSpriteScale, kSpriteScale};
  name_ = add_caption(*this, "Name", {4, 132, kSize.x - 8, 26}, 14, engine::HAlign::Center);
  level_label_ = add_caption(*this, "Lv", {10, 6, 70, 22}, 13, engine::HAlign::Left);
  quantity_label_ = add_caption(*this, "Quantity", {60, 108, 60, 22}, 13, engine::HAlign::Right);
  quantity_label_->visible = false;
  placement_label_ = add_caption(*this, "Placement", {0, 0, 1, 1}, 8, engine::HAlign::Left);
  placement_label_->visible = false;
  rank_sprite_ = ui_build::add<engine::TextureRect>(*this, {94, 4, 30, 30}, "RankSprite", "Sprites/UI/Deck/rank_star.png");
  rank_sprite_->mouse_filter = engine::MouseFilter::Ignore;
  rank_value_ = add_caption(*this, "RankValue", {94, 4, 30, 30}, 13, engine::HAlign::Center);
  rank_value_->font_color = kTextOnBadge;
  highlight_ = ui_build::add<engine::ColorRect>(*this, {0, 0, kSize.x, kSize.y}, "CardHighlight", kHighlight);
  highlight_->mouse_filter = engine::MouseFilter::Ignore;
  highlight_->visible = false;
  equips_ = ui_build::add<engine::Control>(*this, {0, 0, kSize.x, kSize.y}, "Equips");
  equips_->mouse_filter = engine::MouseFilter::Ignore;

  dark_player_ = add_child_new<engine::AnimationPlayer>("Dark");
  dark_player_->add_animation("dark", 0.01, false, {{0, [this] { sprite_->modulate = kDarkLook; }}});
  click_player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation click;
  click.length = 0.2;
  // The glow falls in a line from 1.35 to 1, for example 1.175 halfway at 0.1 seconds. Alpha is
  // passed through because process() uses it for the fade.
  click.on_update = [this](double at) {
    double glow = 1 + 0.35 * (1 - at / 0.2);
    modulate = {glow, glow, glow, modulate.a};
  };
  click.keys.push_back({0.2, [this] { modulate = {1, 1, 1, modulate.a}; }});
  click_player_->add_animation("click", std::move(click));

  pressed.connect(this, [this] { on_tap(); });
}

void Card::show_creep(const CreepRecord& creep) {
  id = creep.id;
  level = creep.level;
  rank = creep.rank;
  quantity = creep.quantity;
  rarity = creep.rarity;
  own = creep.own;
  name_->text = creep.name;
  sprite_->play(creep_key(creep.name));
}

// Needs `colors` set beforehand, as the switch at the end reads it. Without an own record for the
// id, the name, animation and rarity stay as they were, while id, level and rank are still taken
// over.
void Card::set_display(const CreepRecord& record) {
  id = record.id;
  const Global* state = find_global(tree());
  if (const CreepRecord* own_record = state ? state->Units.find(record.id) : nullptr) {
    sprite_->play(creep_key(own_record->name));
    name_->text = own_record->name;
    rarity = own_record->rarity;
  }
  level = record.level;
  rank = record.rank;
  switch (colors.source) {
    case CardColors::Source::Map: set_color(&colors.map); break;
    case CardColors::Source::Own: set_color(); break;
    case CardColors::Source::None: reset_colors(); break;
  }
}

// A null map means the player's own states, looked up by the card's current id, so id has to be
// set first. When they are missing the function returns and the colours already on the sprite
// stay.
void Card::set_color(const CreepChromaStates* map) {
  if (colors.source == CardColors::Source::None) return;
  if (!map) {
    const ChromasData* chromas = find_chromas_data(tree());
    if (!chromas) return;
    auto states = chromas->get_data().find(id);
    if (states == chromas->get_data().end()) return;
    map = &states->second;
  }
  apply_shown_color(sprite_->color_swap, id, *map);
}

void Card::reset_colors() { reset_color_swap(sprite_->color_swap); }

void Card::ready() {
  if (colors.source == CardColors::Source::Own) set_color();
  if (colors.source == CardColors::Source::None) reset_colors();
  scenes_ = tree()->root()->get_node_or_null("Game/Scenes");
  const Global* state = find_global(tree());
  if (!state) return;
  if (state->game_state == C::BLACKSMITH) {
    auto* creep_info = dynamic_cast<CreepLabels*>(scenes_ ? scenes_->get_node_or_null("CreepInfo") : nullptr);
    // Connected only if the game state is BLACKSMITH at this moment and CreepInfo implements
    // CreepLabels; a later change of state adds no link.
    if (creep_info) update_labels.connect(this, [creep_info](std::int64_t shown) { creep_info->on_update_labels(shown); });
  }
  placement_label_->text = std::to_string(placement);
  level_label_->text = "Lv." + std::to_string(decrypt(level));
  if (state->game_state == C::VIEWING_CARDS_COLLECTION && !own) {
    level_label_->visible = false;
    quantity_label_->visible = false;
    name_->text = "???";
    // process() sets the level label's visibility each frame and would undo the hiding above; this
    // flag is what keeps it hidden.
    dark_ = true;
    dark_player_->play("dark");
  }
}

void Card::process(double) {
  const Global* state = find_global(tree());
  if (!state) return;
  const std::string& game_state = state->game_state;
  // Fades a card outside the deck section to half while its creep is in the deck. The check for
  // prize cards comes second, so that they end the frame at full alpha.
  if (section != "deck" && game_state != C::BLACKSMITH && game_state != C::VIEW_COLLECTION && in_deck(*state, id))
    modulate.a = kFadedAlpha;
  if (game_state == C::GAME_MODE_SELECTION || prize) modulate.a = 1;
  level_label_->text = "Lv." + std::to_string(decrypt(level));
  level_label_->visible = decrypt(level) != 0 && !dark_;
  quantity_label_->visible = game_state == C::BLACKSMITH;
  if (quantity_label_->visible) quantity_label_->text = "x" + std::to_string(decrypt(quantity));
  if (game_state == C::BLACKSMITH) highlight_->visible = state->selected_card_index == id;
  if (const TextureEntry* frame = Global::card_textures.find(rarity)) texture_normal = std::string(frame->texture);
  bool ranked = decrypt(rank) != 0;
  rank_sprite_->visible = ranked;
  rank_value_->visible = ranked;
  if (ranked) rank_value_->text = std::to_string(decrypt(rank));
}

void Card::play_effect(std::string_view effect) const {
  if (const Utils* helpers = find_utils(tree())) helpers->play_effect(effect);
}

void Card::on_tap() {
  Global* state = find_global(tree());
  if (!state || state->game_state == C::VIEWING_CARDS_COLLECTION) return;
  // Set before the signal goes out, so its receivers already find the new selection in the global
  // state.
  state->selected_card_index = id;
  // A copy, so the checks below all judge the same state even if a receiver of update_labels
  // changes it.
  const std::string game_state = state->game_state;
  if (game_state == C::BLACKSMITH || game_state == C::DECK) click_player_->play("click");
  if (game_state == C::BLACKSMITH && scenes_ && scenes_->get_node_or_null("CreepInfo")) {
    update_labels.emit(id);
    play_effect("Equip Card");
  }
  if (game_state != C::DECK) return;
  auto* builder = dynamic_cast<DeckRows*>(tree()->first_node_in_group("deck"));
  if (section == "deck") {
    if (!remove_from_deck(*state, id)) return;
    // The free is queued, so the card is still alive for the calls below.
    queue_free();
    if (builder) builder->populate_available_cards();
    play_effect("Rune Click");
  } else if (section == "available_cards") {
    play_effect("Equip Card");
    // The tapped card stays in its row; process() fades it once its id is in the deck.
    add_to_deck(*state, id);
    if (builder) builder->populate_deck();
  }
}

}  // namespace game
