#pragma once
// The options window, over the current screen while the game is paused: language, music and
// effects, a paid name change, linking the guest to an e-mail account, the report form, the
// support mail, the community link with its one-time reward, the backup restore, the country
// flag and promo codes.

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "engine/services/http_transport.h"
#include "engine/ui/control.h"
#include "game/account/account_hosts.h"
#include "game/ui/window.h"

namespace engine {
class BaseButton;
class Button;
class HttpRequest;
class Label;
class LineEdit;
class TextureButton;
}  // namespace engine

namespace game {

class Options : public ui::Window, public LinkHost {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Options";
  static constexpr const char* kGroup = "options";
  static constexpr int kNameChangeCost = 50;
  static constexpr int kMaxReportLength = 254;
  static constexpr double kFlagListDelay = 0.5;
  static constexpr double kOtherLanguageOpacity = 0.2;
  // The locales the language buttons offer.
  static constexpr std::array<std::string_view, 3> kLanguages = {"en", "pt", "it"};
  // Each language's own name, the same in every locale.
  static constexpr std::array<std::string_view, 3> kLanguageNames = {"English", "Português", "Italiano"};
  static constexpr int kCommunityTotemDays = 3;

  Options();

  void close() override;
  void hide_loading();
  // Posts the player document; refused (and left to the next save) while one is on its way.
  void save();

  void set_language(std::string_view code);
  void toggle_music();
  void toggle_effects();
  void change_name();
  void link_email();
  void send_report();
  void open_support_mail();
  void open_community();
  void open_flags();
  void open_promo_code();
  void restore_backup();

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void build_report_form(engine::Control& parent);
  void build_backup_panel(engine::Control& parent);
  void show_backup_description();
  void mark_language();
  void show_sound_switches();
  void on_report_reply(const engine::HttpResponse& response);

  engine::Control* languages_;
  engine::Button* change_name_;
  engine::Label* change_name_cost_;
  engine::Button* link_email_;
  engine::Control* linked_email_;
  engine::Label* linked_email_address_;
  engine::TextureButton* music_;
  engine::TextureButton* effects_;
  engine::Control* report_;
  engine::LineEdit* report_text_;
  engine::Label* report_counter_;
  engine::Button* report_send_;
  engine::Label* report_sending_;
  engine::Control* backup_;
  engine::Label* backup_description_;
  engine::Button* backup_yes_;
  engine::Button* flag_panel_;
  engine::Label* flag_loading_;
  engine::Control* free_totem_;
  engine::HttpRequest* request_;
  engine::HttpRequest* report_request_;
  std::string backup_time_;
  engine::NodeRef<engine::Node> change_name_window_;
};

}  // namespace game
