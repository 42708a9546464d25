#pragma once
// Server messages: the first unread message to the player or to everyone shows as an icon that
// opens its text; a personal message may adjust the balances and block the account.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/state/backend.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class Panel;
class TextureButton;
}  // namespace engine

namespace game {

class Global;

// The first message for `player_id` (or "all") whose id is not in `messages_read`; nullptr for none.
const backend::ServerMessage* pick_message(const std::vector<backend::ServerMessage>& messages,
                                           std::string_view player_id, const engine::VariantArray& messages_read);

// Marks the message read and applies its adjustments and block, when it is a personal one.
void apply_message(Global& global, const backend::ServerMessage& message);

class Message : public engine::Control {
 public:
  explicit Message(backend::ServerMessage data);

  std::string message;
  engine::Variant id;
  backend::ServerMessage data;

  engine::TextureButton* icon() const { return icon_; }
  engine::Panel* panel() const { return panel_; }
  engine::Button* panel_close() const { return panel_close_; }

 protected:
  void ready() override;

 private:
  void open();

  engine::AnimationPlayer* animation_;
  engine::TextureButton* icon_;
  engine::Panel* panel_;
  engine::Label* text_;
  engine::Button* panel_close_;
  bool opened_ = false;
};

}  // namespace game
