#pragma once
// The deck builder (`Controls`): the deck row above the list of owned creeps, a rarity filter and
// the way to the collection viewer. The card taps change the deck (see Card); this screen draws
// the two lists. Its root belongs to the group "deck".

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/creeps/card_hosts.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class BoxContainer;
class Button;
class ScrollContainer;
class TextureButton;
}  // namespace engine

namespace game {

struct CreepRecord;

class DeckBuilder : public engine::Control, public DeckRows {
 public:
  static constexpr std::string_view kScenePath = scene_path::kDeck;

  DeckBuilder();

  void populate_deck() override;
  void populate_available_cards() override;
  // A filter button: that rarity, or none when it was already the filter.
  void press_filter(std::string_view rarity);
  void open_collection();

  engine::BoxContainer* deck_row() const { return deck_row_; }
  engine::BoxContainer* available_list() const { return available_list_; }
  engine::ScrollContainer* available_scroll() const { return available_scroll_; }
  engine::TextureButton* filter_button(std::string_view rarity) const;
  engine::Button* collection_button() const { return collection_button_; }
  const std::optional<std::string>& filter() const { return filter_; }

 protected:
  void ready() override;

 private:
  Captions captions_;
  engine::BoxContainer* deck_row_ = nullptr;
  engine::BoxContainer* available_list_ = nullptr;
  engine::ScrollContainer* available_scroll_ = nullptr;
  std::array<engine::TextureButton*, 4> filter_buttons_{};
  engine::Button* collection_button_ = nullptr;
  std::vector<CreepRecord*> sorted_;
  std::optional<std::string> filter_;
};

}  // namespace game
