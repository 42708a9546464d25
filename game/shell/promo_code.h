#pragma once
// The promo-code window (opened by the options window): redeems a code for gems, once per code.

#include <string>
#include <string_view>

#include "engine/services/http_transport.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class HttpRequest;
class Label;
class LineEdit;
}  // namespace engine

namespace game {

class PromoCode : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/PromoCode";
  // Presses of Redeem after which the window closes.
  static constexpr int kMaxPresses = 10;

  PromoCode();

  int counts = 0;

  engine::LineEdit* code_field() const { return field_; }
  engine::Button* redeem() const { return redeem_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void on_text_changed();
  void on_redeem();
  void on_reply(const engine::HttpResponse& response);
  void close();

  engine::LineEdit* field_;
  engine::Button* redeem_;
  engine::Label* invalid_;
  engine::Label* taken_;
  engine::Control* loading_;
  engine::Control* gift_;
  engine::Label* gift_quantity_;
  engine::HttpRequest* request_;
  std::string sent_code_;
};

}  // namespace game
