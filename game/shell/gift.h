#pragma once
// The server gift: the shell asks for the current gift on start-up; a gift not yet taken shows an
// icon whose press pays it once, through the gift window.

#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/numbers/number.h"
#include "game/ui/window.h"

namespace engine {
class HttpRequest;
class Label;
class TextureButton;
class TextureRect;
}  // namespace engine

namespace game {

class Game;

// The picture of a gift type (1 gems, 2 blood, 3 gold, 4 dragon stones); "" for another type.
std::string gift_icon(std::int64_t type);

// The `Gift` node of the shell: the request, the icon and its effects.
class Gift : public engine::Control {
 public:
  Gift();

  // GET getGift.
  void request_gift();

 private:
  Game* game() const;
  void on_reply(const engine::HttpResponse& response);
  void on_icon_pressed();

  engine::HttpRequest* request_;
  engine::TextureButton* icon_;
  engine::Control* effects_;
};

// Pays the gift when it starts and shows what was given.
class GiftWindow : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/GiftWindow";
  GiftWindow();

  Number amount = 0;
  std::string description;
  std::int64_t type = 1;

 protected:
  void ready() override;

 private:
  engine::Label* quantity_;
  engine::Label* custom_desc_;
  engine::TextureRect* picture_;
};

}  // namespace game
