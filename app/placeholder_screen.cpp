/*
 * Builds a demonstration screen whose parts are all created in the constructor: texts, art samples
 * and working controls. Signals of the tree's services are connected later, in ready, because the
 * constructor runs before the node has a tree; the button handlers reach for tree() only when
 * pressed. The label behind clicks_ is shared: button clicks and video notices both write to it.
 * process keeps the progress bar moving.
 */
#include "app/placeholder_screen.h"

#include <array>
#include <string>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/particles2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/ads.h"
#include "engine/services/audio.h"
#include "engine/services/audio_stream_player.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"

namespace app {

using namespace engine;

namespace {
Label* add_label(Control& parent, Rect2 rect, std::string text, int size, HAlign align = HAlign::Center) {
  auto* label = parent.add_child_new<Label>("Label", std::move(text));
  label->set_rect(rect);
  label->font_size = size;
  label->horizontal_alignment = align;
  label->autowrap = true;
  return label;
}
}  // namespace

PlaceholderScreen::PlaceholderScreen() : Control("PlaceholderScreen") {
  anchors = anchors::kFullRect;
  // Neither the screen nor its backdrop takes pointer events, so the controls are what reacts to
  // them.
  mouse_filter = MouseFilter::Ignore;
  auto* back = add_child_new<ColorRect>("Background", Color::rgb8(26, 30, 44));
  back->anchors = anchors::kFullRect;
  back->mouse_filter = MouseFilter::Ignore;
  add_texts();
  add_art_samples();
  add_controls();
}

void PlaceholderScreen::add_texts() {
  add_label(*this, {{0, 70}, {576, 64}}, "Creepline", 52);
  add_label(*this, {{48, 150}, {480, 70}}, "The game screens are not built yet. This screen shows what the window draws.", 20);
}

void PlaceholderScreen::add_art_samples() {
  auto* panel = add_child_new<Panel>("ArtPanel");
  panel->set_rect({{32, 240}, {512, 300}});
  add_label(*panel, {{0, 10}, {512, 28}}, "Stand-ins for missing art", 18);
  const std::array<const char*, 5> samples{"creeps/goblin.png", "towers/archer.png", "bosses/dragon.png",
                                           "items/sword.png", "icons/gem.png"};
  // Five tiles 88 wide at a pitch of 98 run from 16 to 496 (16 + 4 * 98 + 88), which leaves the
  // same 16 at the right of the 512 wide panel.
  double x = 16;
  for (const char* path : samples) {
    auto* art = panel->add_child_new<TextureRect>("Art", path);
    art->set_rect({{x, 56}, {88, 88}});
    art->stretch = TextureRect::Stretch::KeepAspectCentered;
    x += 98;
  }
  // These become children of the screen, not the panel, so their positions count from the screen's
  // corner: y = 420 lies between the tiles, which end at 240 + 56 + 88 = 384, and the note, which
  // starts at 240 + 236 = 476.
  add_sprites();
  add_label(*panel, {{16, 236}, {480, 60}},
            "Creep stand-ins are painted in palette slots, so colour swaps recolour them.", 16);
}

void PlaceholderScreen::add_sprites() {
  auto* plain = add_child_new<Sprite2D>("Creep", "creeps/goblin.png");
  plain->position = {110, 420};
  auto* swapped = add_child_new<Sprite2D>("SwappedCreep", "creeps/goblin.png");
  swapped->position = {210, 420};
  const std::array<std::pair<Color, Color>, 3> pairs{{{Color::rgb8(120, 200, 90), Color::rgb8(170, 90, 220)},
                                                      {Color::rgb8(60, 150, 70), Color::rgb8(110, 50, 170)},
                                                      {Color::rgb8(40, 100, 50), Color::rgb8(70, 30, 120)}}};
  // The parameter names count from 1: pair 0 sets from_1 and to_1, which swap the lightest green
  // for the lightest purple.
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    swapped->set_shader_param("from_" + std::to_string(i + 1), pairs[i].first);
    swapped->set_shader_param("to_" + std::to_string(i + 1), pairs[i].second);
  }
  auto frames = std::make_shared<SpriteFrames>();
  // Four frames at 4 per second make a loop of one second; the frames carry no textures.
  frames->add("walk", {.frame_count = 4, .fps = 4, .loop = true, .textures = {}});
  auto* walker = add_child_new<AnimatedSprite2D>("Creep", frames);
  walker->position = {330, 420};
  walker->play("walk");
  auto* sparks = add_child_new<Particles2D>("Sparks");
  sparks->position = {450, 420};
  sparks->amount = 16;
}

void PlaceholderScreen::add_controls() {
  clicks_ = add_label(*this, {{48, 560}, {480, 30}}, "Not clicked yet", 20);

  auto* click = add_child_new<Button>("ClickButton", "Click me");
  click->set_rect({{48, 600}, {230, 72}});
  click->font_size = 24;
  // The player hangs under its button, and the handler below keeps a plain pointer to it, so the
  // two must be removed together.
  auto* sound = click->add_child_new<AudioStreamPlayer>("Click", "sounds/click.wav", Audio::kEffectsBus);
  click->pressed.connect(this, [this, sound] {
    ++click_count_;
    clicks_->text = "Clicked " + std::to_string(click_count_) + (click_count_ == 1 ? " time" : " times");
    sound->play();
  });

  auto* disabled = add_child_new<Button>("DisabledButton", "Disabled");
  disabled->set_rect({{298, 600}, {230, 72}});
  disabled->font_size = 24;
  disabled->disabled = true;

  auto* field = add_child_new<LineEdit>("NameField");
  field->set_rect({{48, 695}, {480, 52}});
  field->placeholder = "Type something here";
  field->font_size = 22;

  bar_ = add_child_new<ProgressBar>("Progress");
  bar_->set_rect({{48, 770}, {480, 30}});
  bar_->show_percentage = true;

  auto* quit = add_child_new<Button>("QuitButton", "Quit");
  quit->set_rect({{48, 830}, {230, 72}});
  quit->font_size = 24;
  quit->pressed.connect(this, [this] { tree()->quit(); });

  auto* video = add_child_new<Button>("VideoButton", "Watch a video");
  video->set_rect({{298, 830}, {230, 72}});
  video->font_size = 24;
  // Without an Ads service the press does nothing. The video is loaded before it is shown, and its
  // outcome comes back through the notice signal connected in ready.
  video->pressed.connect(this, [this] {
    if (auto* ads = tree()->service<Ads>()) {
      ads->load_rewarded_video("demo");
      ads->show_rewarded_video();
    }
  });

  add_label(*this, {{48, 930}, {480, 60}}, "Escape (the back button) quits this screen.", 16);
}

void PlaceholderScreen::ready() {
  GuiRouter::of(*tree()).back_requested.connect(this, [this] { tree()->quit(); });
  if (auto* ads = tree()->service<Ads>())
    ads->notice.connect(this, [this](const AdNotice& notice) {
      if (notice.kind == AdNotice::Kind::Reward) clicks_->text = "Video watched to its end";
      if (notice.kind == AdNotice::Kind::RewardedVideoClosed && clicks_->text != "Video watched to its end")
        clicks_->text = "Video closed early";
    });
}

void PlaceholderScreen::process(double delta) {
  // The bar climbs 20 units a second, so a frame of 0.05 s adds 1; once at its maximum it starts
  // over from the minimum.
  bar_->value = bar_->value >= bar_->max ? bar_->min : bar_->value + delta * 20;
}

}  // namespace app
