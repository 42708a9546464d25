#pragma once
// The change-name window: a name of 3 to 14 characters that the back end finds free becomes the
// player's name and is saved with the document; opened for a player without a name it also
// offers the unlocked commanders. In the first run after an e-mail account was made it pays a
// 200-gem gift, once for that account.

#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class HttpRequest;
class Label;
class LineEdit;
class BaseButton;
class Timer;
}  // namespace engine

namespace game {

class ChangeName : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/ChangeName";
  static constexpr int kMinLength = 3;
  static constexpr int kMaxLength = 14;
  static constexpr int kFirstAccountGift = 200;
  // The file naming the accounts that have had the gift.
  static constexpr const char* kGiftFile = "name_gift.data";

  ChangeName();

  // Set by the opener before the window is added: only true shows the commander row.
  bool select_commander = false;

  // Whether a text of that many characters (spaces count) may be saved.
  static bool length_allowed(int characters) { return characters >= kMinLength && characters <= kMaxLength; }
  // The name as it is looked up and saved: every space removed.
  static std::string without_spaces(std::string_view text);

  void check_user_name();
  void pressed_handler(engine::BaseButton& button);

  engine::LineEdit* name_field() const { return field_; }
  engine::Button* save_button() const { return save_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void build_commander_row();
  void pay_first_account_gift();
  void on_save_pressed();
  void on_check_reply(const engine::HttpResponse& response);
  void on_save_reply(const engine::HttpResponse& response);
  void close();

  engine::LineEdit* field_;
  engine::Button* save_;
  engine::Label* checking_;
  engine::Label* saving_;
  engine::Label* in_use_;
  engine::Control* commander_;
  engine::Control* columns_;
  engine::HttpRequest* check_request_;
  engine::HttpRequest* save_request_;
};

// The first-visit greeting: dates the consecutive-login quest and, once its timer runs out,
// opens the change-name window without the commander row.
class WelcomePlayerFirstTime : public engine::Node {
 public:
  static constexpr std::string_view kScenePath = "Scenes/WelcomePlayerFirstTime";
  static constexpr double kWaitTime = 1.5;

  WelcomePlayerFirstTime();

 protected:
  void ready() override;

 private:
  engine::Timer* timer_;
};

}  // namespace game
