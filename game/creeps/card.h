#pragma once
// `Card`: the creep card. A pressable frame of the creep's rarity with its name, animated sprite,
// level, rank, quantity and colours; member of the group "card". Its creator sets the members, writes
// the name and starts the animation (`show_creep` does both from a record) before adding it. The
// card reads level, rank, quantity, rarity, section and prize every frame.
//
// A tap acts when the press is released on the card without a scroll in between, so scrolling a
// list of cards never changes the deck.

#include <cstdint>
#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/button.h"
#include "game/data/chroma_types.h"
#include "game/data/creep_record.h"
#include "game/numbers/ascii_number.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// Which colours a card shows: the player's own choice for its creep (the default), another
// player's states for it, or none at all.
struct CardColors {
  enum class Source { Own, Map, None };
  Source source = Source::Own;
  CreepChromaStates map;

  static CardColors own() { return {}; }
  static CardColors none() { return {Source::None, {}}; }
  static CardColors of(CreepChromaStates states) { return {Source::Map, std::move(states)}; }
};

class Card : public engine::TextureButton {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Card";
  static constexpr engine::Vector2 kSize{128, 168};

  Card();

  std::int64_t id = 1;
  AsciiNumber level{0};
  AsciiNumber rank{0};
  AsciiNumber quantity{0};
  std::string rarity;
  std::string section;  // on the deck builder: "deck" or "available_cards"
  std::int64_t placement = 0;
  bool own = false;    // false gives the dark look in the collection viewer
  bool prize = false;  // a prize card is never faded
  CardColors colors;

  // Sets id, level, rank, quantity and rarity from the record, writes its name and starts the
  // animation of its key.
  void show_creep(const CreepRecord& creep);
  // Shows another player's creep (or the player's own) given as a record with id, level and maybe
  // rank: name, animation and rarity from the player's own record of that id, level and rank from
  // the given one; then the colours. An id that names no creep shows nothing new.
  void set_display(const CreepRecord& record);
  // The shown colour of the card's creep (from `map`, else the player's own states); no pair set
  // when none is shown. Nothing at all while `colors` is none.
  void set_color(const CreepChromaStates* map = nullptr);
  // Every pair to the neutral colour.
  void reset_colors();

  void set_level(const AsciiNumber& value) { level = value; }
  void set_quantity(const AsciiNumber& value) { quantity = value; }
  void set_rank(const AsciiNumber& value) { rank = value; }
  std::int64_t get_id() const { return id; }

  // A tap on the creeps screen: the creep's id.
  engine::Signal<std::int64_t> update_labels;

  engine::Label* name_label() const { return name_; }
  engine::AnimatedSprite2D* sprite() const { return sprite_; }
  engine::Label* level_label() const { return level_label_; }
  engine::Label* quantity_label() const { return quantity_label_; }
  engine::TextureRect* rank_badge() const { return rank_sprite_; }
  engine::Label* rank_label() const { return rank_value_; }
  engine::ColorRect* highlight() const { return highlight_; }
  // Holds the item tiles of another player's creep; empty on every other card.
  engine::Control* equips() const { return equips_; }
  bool has_dark_look() const { return dark_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void on_tap();
  void play_effect(std::string_view effect) const;

  engine::Label* name_ = nullptr;
  engine::AnimatedSprite2D* sprite_ = nullptr;
  engine::Label* level_label_ = nullptr;
  engine::Label* quantity_label_ = nullptr;
  engine::Label* placement_label_ = nullptr;
  engine::TextureRect* rank_sprite_ = nullptr;
  engine::Label* rank_value_ = nullptr;
  engine::ColorRect* highlight_ = nullptr;
  engine::Control* equips_ = nullptr;
  engine::AnimationPlayer* dark_player_ = nullptr;
  engine::AnimationPlayer* click_player_ = nullptr;
  engine::Node* scenes_ = nullptr;  // the shell's screen holder, when the card is under the shell
  bool dark_ = false;
};

}  // namespace game
