#pragma once
// `UnitSender`: one send button of the deck bar. The host sets the creep, its respawn time, its card
// picture and how many it may send; each send puts one creep on the path through the host of the
// game state, starts the button's countdown and holds every other send until some countdown ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"

namespace engine {
class Label;
class TextureButton;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class UnitSender : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/UnitSender";
  static constexpr engine::Vector2 kSize{96, 92};

  UnitSender();

  // ---- Set by the host before the sender joins the tree -------------------------------------
  std::int64_t unit_id = 0;
  double countdown = 1;  // the creep's respawn time
  std::string sprite_texture;
  std::int64_t wave_total = 0;  // creeps of this kind still to send, counted down

  std::int64_t total_sent = 0;
  std::optional<std::string> element;

  // Sends one creep when the countdown is not running and some are left.
  void send();
  // Starts the countdown from its full length, also when it is running.
  void start_countdown();
  std::int64_t get_remaining() const { return wave_total; }
  std::int64_t get_wave_left() const { return wave_total; }
  std::int64_t get_sent() const { return total_sent; }
  bool counting_down() const;

  engine::TextureButton* send_button() const { return send_; }
  engine::Timer* countdown_timer() const { return timer_; }

  // The countdown's length: two thirds of the respawn time, one third while creep 45 is on the deck.
  static double countdown_seconds(double respawn_time, bool pixie_on_deck);
  // The same for a deck: whether creep 45 is on it.
  static double countdown_seconds(double respawn_time, const std::vector<std::int64_t>& deck);

 protected:
  void ready() override;
  // Per physics step, so a send is ready at the same step at every time scale.
  void physics_process(double delta) override;

 private:
  void pressed();
  void countdown_ended();
  void show_state();

  engine::TextureButton* send_;
  engine::TextureRect* cover_;
  engine::Label* total_;
  engine::Timer* timer_;
  engine::TextureRect* element_;
};

// The element tag picture of "fire", "water", "light" or "dark"; "" for any other.
std::string_view element_tag(std::string_view element);

}  // namespace game
