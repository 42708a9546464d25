/*
 * Chooses a server message for the player, shows it behind a pulsing icon and applies its effects
 * when it is first opened. pick_message() only selects; open() reveals the text and calls
 * apply_message(), which records the id in messages_read so that pick_message() passes over it
 * next time. The balances and the block it changes live in Global.
 */
#include "game/shell/message_window.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/shell/id_list.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/shell_layout.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

// List order decides between several unread messages. The result points into `messages`, so it is
// valid only while that vector is alive and unchanged.
const backend::ServerMessage* pick_message(const std::vector<backend::ServerMessage>& messages,
                                           std::string_view player_id, const engine::VariantArray& messages_read) {
  for (const backend::ServerMessage& candidate : messages) {
    // The test for an empty id keeps a player without one from matching a message whose deliverTo
    // is empty.
    bool addressed = candidate.deliverTo == Constants::ALL || (!player_id.empty() && candidate.deliverTo == player_id);
    if (addressed && !contains_id(messages_read, candidate.id)) return &candidate;
  }
  return nullptr;
}

void apply_message(Global& global, const backend::ServerMessage& message) {
  global.messages_read.push_back(message.id);
  // The id is recorded before this return, so messages to everyone count as read too. The return
  // also skips the block, which therefore needs both need_adjust and a personal message.
  if (!message.need_adjust || message.deliverTo == Constants::ALL) return;
  PlayerResources& wallet = global.player_resources;
  const std::pair<AsciiNumber*, Number> adjustments[] = {
      {&wallet.gold, message.gold}, {&wallet.soul, message.soul}, {&wallet.blood, message.blood}, {&wallet.gem, message.gem}};
  for (const auto& [balance, amount] : adjustments)
    if (amount != Number(0)) *balance = sum_encrypted(*balance, amount);
  if (message.is_blocked) {
    global.is_blocked = true;
    global.blocker_reason = message.blocked_reason;
  }
}

// Members are initialised in declaration order, so `message` and `id` are copied out before `data`
// takes the whole by move; declaring `data` first would leave them reading a moved-from value.
Message::Message(backend::ServerMessage from)
    : engine::Control("Message"), message(from.message), id(from.id), data(std::move(from)) {

  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  canvas_layer = draw_layer::kUi;
  z_index = z_layer::kMessage;
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // The icon pulses until it is pressed.
  engine::Animation pulse;
  pulse.length = 1.0;
  pulse.loop = true;
  animation_->add_animation("default", std::move(pulse));
  icon_ = ui_build::add<engine::TextureButton>(*this, shell_layout::kMessageIcon, "Icon");
  icon_->texture_normal = "Sprites/UI/Misc/message.png";
  icon_->pressed.connect(this, [this] { open(); });
  panel_ = ui_build::add_panel(*this, "Message", ui::kWindowPanel);
  panel_->visible = false;
  text_ = ui_build::add_label(*panel_, "Message", {24, 24, ui::kWindowPanel.width - 48, 480});
  text_->autowrap = true;
  // Closed beside the icon the message stays unread; the panel's own Close follows its reading.
  auto* close = ui_build::add_button(*this, "Close", shell_layout::kMessageClose, "x");
  close->pressed.connect(this, [this] { queue_free(); });
  panel_close_ = ui_build::add_button(*panel_, "Close", shell_layout::kMessagePanelClose);
  panel_close_->pressed.connect(this, [this] { queue_free(); });
}

void Message::ready() {
  animation_->play("default");
  text_->text = message;
  panel_close_->text = ScreenText(tree()).tr("CLOSE");
}

void Message::open() {
  animation_->stop();
  panel_->visible = true;
  // A second press only shows the text again: the adjustments are paid once.
  if (opened_) return;
  opened_ = true;
  apply_message(global(*tree()), data);
}

}  // namespace game
