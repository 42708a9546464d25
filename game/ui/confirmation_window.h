#pragma once
// `ConfirmationWindow`: the one yes-or-no dialog of the economy screens. Its modes are rows of a
// table (`ConfirmationMode`) that each tree holds (`confirmation_modes`): the folders whose screens
// open the dialog add theirs when the game is installed. A mode builds its view when the dialog
// opens and does its work on Confirm, calling back the dialog's owner (the node the dialog was
// added under).
//
// Every control acts once: Confirm, Cancel, Close and the short-of-gems button all end in
// `close()`, which disables them at once, so a second press (also one with no frame between,
// or one during the closing animation) does nothing.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/confirmation_props.h"
#include "game/ui/window.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class SceneTree;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class ConfirmationWindow;

struct ConfirmationMode {
  std::string_view type;
  // When the dialog opens: fills its description and picture, adds what else the mode shows.
  void (*open)(ConfirmationWindow& dialog);
  // On Confirm: does the mode's work and closes the dialog, or leaves it open to be pressed again.
  void (*confirm)(ConfirmationWindow& dialog);
};

class ConfirmationModes {
 public:
  // Adds a mode, or replaces the mode of the same type.
  void add(const ConfirmationMode& mode);
  const ConfirmationMode* find(std::string_view type) const;

 private:
  std::vector<ConfirmationMode> modes_;
};

// The tree's modes, none until a folder adds its own.
ConfirmationModes& confirmation_modes(engine::SceneTree& tree);

// What the shop (the owner in shop mode) answers.
class ConfirmationShopOwner {
 public:
  virtual ~ConfirmationShopOwner() = default;
  // A card pack drew this creep: show the new-card popup.
  virtual void add_card(std::int64_t card_id) = 0;
  // The short-of-gems button: lead the player to where gems are.
  virtual void show_gems_offer() = 0;
};

class ConfirmationWindow : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/ConfirmationWindow";
  static constexpr double kCloseSeconds = 0.25;

  ConfirmationWindow();

  ConfirmationProps props;  // set before the dialog enters the tree

  // The node the dialog answers: its parent.
  engine::Node* owner() const { return parent(); }
  engine::Label& description() const { return *description_; }
  // The item's picture (hidden by modes that show their own).
  engine::TextureRect& picture() const { return *picture_; }
  // Where a mode places the parts it adds.
  engine::Control& view() const { return *view_; }
  engine::Label& drop_rate() const { return *drop_rate_; }
  engine::Button& confirm_button() const { return *confirm_; }

  // Confirm gives way to the short-of-gems button and its gem icon.
  void offer_gems_instead();
  // Plays the closing animation and frees the dialog when its timer ends; every control is
  // disabled at once.
  void close();
  bool closing() const { return closing_; }

 protected:
  // Builds the view of the dialog's mode.
  void ready() override;

 private:
  void on_confirm();
  void on_short_of_gems();

  engine::Control* view_;
  engine::Label* description_;
  engine::TextureRect* picture_;
  engine::Label* drop_rate_;
  engine::Button* confirm_;
  engine::Button* cancel_;
  engine::Button* close_button_;
  engine::Button* short_of_gems_;
  engine::TextureRect* gem_icon_;
  engine::AnimationPlayer* animation_;
  engine::Timer* close_timer_;
  bool closing_ = false;
};

// Adds a dialog with these props under `owner`, unless a dialog is open there already (then
// nothing, and nullptr): one dialog at a time.
ConfirmationWindow* open_confirmation(engine::Node& owner, ConfirmationProps props);

}  // namespace game
