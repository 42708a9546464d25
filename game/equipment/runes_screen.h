#pragma once
// `Runes`: the rune board. Twenty rune buttons, the details of the selected rune, and the forge
// panel `CreateRune`, whose four slots take items or blood gems; an attempt spends them and the
// blood and forges the rune or raises it one level by its success chance.

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/ui/captions.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Button;
class Label;
class TextureButton;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class FAQ;
struct RuneRecord;

class Runes : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = scene_path::kRunes;
  static constexpr double kFlashSeconds = 0.3;
  static constexpr double kAutosaveSeconds = 30;

  Runes();

  std::int64_t selected_rune_id = 7001;
  std::int64_t success_chance = 0;
  std::int64_t blood_needed = 0;

  void select_rune(std::int64_t id);
  void open_forge_panel();
  void close_forge_panel();  // the Close button: the slots are emptied
  void open_picker(std::string_view kind);
  void attempt();
  engine::Control* forge_panel() const { return forge_panel_; }

 protected:
  void ready() override;
  // The forge panel's figures, the slots' pictures and the unlocks, every frame.
  void process(double delta) override;

 private:
  struct RuneButton {
    engine::TextureButton* button = nullptr;
    engine::Label* level = nullptr;
  };
  struct ForgeSlotView {
    std::string_view kind;
    engine::TextureButton* button = nullptr;
    engine::Label* label = nullptr;
  };

  RuneRecord& selected() const;
  void refresh_details();
  void refresh_level_labels();
  void refresh_slots();
  void reset_slot_labels();
  void save_locally() const;
  void play(std::string_view effect) const;

  Captions captions_;
  bool first_time_open_ = true;
  std::array<RuneButton, 20> rune_buttons_;
  engine::TextureRect* picture_;
  engine::Label* name_;
  engine::Label* rarity_;
  engine::Label* desc_;
  engine::Button* create_;
  engine::Button* level_up_;
  engine::Control* forge_panel_;
  engine::TextureRect* forge_picture_;
  engine::Label* forge_name_;
  engine::Label* forge_desc_;
  std::array<ForgeSlotView, 4> slots_;
  engine::Label* price_;
  engine::Label* chance_caption_;
  engine::Label* chance_;
  engine::Button* forge_create_;
  engine::Button* forge_level_up_;
  engine::Timer* flash_timer_;
  FAQ* help_;
};

}  // namespace game
