#pragma once
// `CollectionWindow`: every item of one kind that the catalogue holds, lit when the player has ever
// obtained it, with the count collected "/" total. It only shows; apart from `game_state` it
// changes nothing.

#include <cstdint>
#include <string>

#include "game/ui/window.h"

namespace engine {
class Label;
class ScrollContainer;
}  // namespace engine

namespace game {

class CollectionWindow : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/CollectionWindow";

  CollectionWindow();

  std::string type = "sword";  // set by the opener

  std::int64_t collected() const { return collected_; }
  std::int64_t total() const { return total_; }
  engine::ScrollContainer* list() const { return scroll_; }

 protected:
  // Builds the tiles and sets `game_state` to "view_collection".
  void ready() override;
  // Gives `game_state` back to the creep screen, unless another screen has taken it meanwhile.
  void exit_tree() override;

 private:
  void close();

  std::int64_t collected_ = 0;
  std::int64_t total_ = 0;
  engine::Label* title_;
  engine::Label* count_;
  engine::ScrollContainer* scroll_;
};

}  // namespace game
