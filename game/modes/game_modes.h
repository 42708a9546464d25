#pragma once
// `GameModes`: the mode hub. It shows the player card, one entry per mode with its gate (level,
// deck size, today's plays), the next boss, the leaderboard and collection buttons, and it starts
// each mode. On opening it names its game state, clears the own dungeon's result and the shadow
// flag, and posts the player document; every frame it keeps the time scale at 1 and refreshes the
// card, the figures and the gates. The commanders screen is its node `PlayerSection/Avatars`,
// built with the hub and hidden until its button shows it. The boss list window and the boss intro
// are its children too, hidden until the boss challenge button and a boss start show them; the
// fight the intro opens lives in the hub.

#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/layout.h"
#include "game/ui/scene_paths.h"

namespace engine {
class AnimatedSprite2D;
class Button;
class HttpRequest;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Avatars;
class BossListWindow;
class BossTransition;
class BossesBerserkerForm;
class PlayerSectionGameMode;

// One mode entry: its button and the labels drawn over it.
struct ModeEntry {
  engine::Button* button = nullptr;
  engine::Label* name = nullptr;
  engine::Label* info = nullptr;
  engine::Label* notice = nullptr;
  engine::Label* count = nullptr;
  engine::TextureRect* figure = nullptr;  // the dragon raid's only
};

class GameModes : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kGameModes;
  static constexpr std::string_view kGroup = "GameModes";
  static constexpr std::string_view kRankGroup = "RankScene";

  GameModes();

  const ModeEntry& endless() const { return endless_; }
  const ModeEntry& boss_challenge() const { return boss_; }
  const ModeEntry& dragon_raid() const { return raid_; }
  const ModeEntry& pvp() const { return pvp_; }
  const ModeEntry& mystic() const { return mystic_; }
  engine::Button* dungeon_button() const { return endless_.button; }
  engine::Button* commanders_button() const { return commanders_button_; }
  engine::Button* change_name_button() const { return change_name_button_; }
  engine::Button* overall_button() const { return overall_button_; }
  engine::Button* rank_button() const { return rank_button_; }
  engine::Button* raid_rank_button() const { return raid_rank_button_; }
  engine::Label* alpha_banner() const { return alpha_banner_; }
  PlayerSectionGameMode* player_card() const { return card_; }
  Avatars* commanders() const { return avatars_; }
  BossListWindow* boss_list() const { return boss_list_; }
  BossTransition* boss_intro() const { return intro_; }
  // The next boss on the boss challenge entry: its figure, or its shadow form.
  engine::AnimatedSprite2D* next_boss_figure() const { return next_boss_; }
  BossesBerserkerForm* next_shadow_figure() const { return next_shadow_; }

  // Plays "WindowOpen" and shows the commanders screen.
  void open_commanders();
  // The overall progress, over the hub.
  void open_overall_progress();
  // Chooses the boss of key `name` for the challenge, names the game state, starts the intro and
  // closes the list; false, with only the shadow flag changed, when the boss may not be fought now,
  // and false with nothing changed while an intro or its fight is on.
  bool start_boss(std::string_view name, bool is_shadow = false);
  // Fill the boss list with a row per boss it shows and open it (nothing below the boss level), and
  // empty it.
  void populate_all_bosses();
  void clear_all_bosses();
  // The dragon raid screen, inside the hub.
  void start_dragon_raid();
  // Posts the player document through the shell's save when there is one; the reply is only logged.
  void save();
  void setup_static_strings();

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  ModeEntry add_entry(std::string name, const ui::Box& box);
  void build_player_section();
  void build_bottom_buttons();
  void build_next_boss();
  void show_next_boss();
  void refresh_entries();
  // Hands the hub's place over to another screen, once.
  void hand_over(std::string_view last_screen, std::string_view path);
  void open_rank(std::string_view path);

  ModeEntry endless_, boss_, raid_, pvp_, mystic_;
  engine::Label* alpha_banner_;
  PlayerSectionGameMode* card_ = nullptr;
  engine::Button* commanders_button_ = nullptr;
  engine::Button* change_name_button_ = nullptr;
  engine::Button* overall_button_ = nullptr;
  engine::Button* rank_button_ = nullptr;
  engine::Button* raid_rank_button_ = nullptr;
  engine::Control* rank_scene_ = nullptr;
  engine::Control* player_section_ = nullptr;
  Avatars* avatars_ = nullptr;
  BossListWindow* boss_list_ = nullptr;
  BossTransition* intro_ = nullptr;
  engine::AnimatedSprite2D* next_boss_ = nullptr;
  BossesBerserkerForm* next_shadow_ = nullptr;
  engine::HttpRequest* save_request_ = nullptr;
  bool next_boss_normal_ = false;
  bool leaving_ = false;
};

}  // namespace game
