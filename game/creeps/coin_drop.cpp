/*
 * Shows one won commander coin and credits it to the player. The constructor lays out the nodes;
 * ready() uses coin_rarity to choose the glow, picture, caption and tint, then adds the coin to
 * the shared counters. The button and the timer both end in close(), which passes closing_ on as
 * their common guard.
 */
#include "game/creeps/coin_drop.h"

#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/back_request.h"
#include "game/creeps/commander_coins.h"
#include "game/creeps/effects.h"
#include "game/creeps/rarity_tint.h"
#include "game/creeps/screen_look.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
constexpr ui::Box kPanel{138, 340, 300, 300};
constexpr ui::Box kCoin{110, 50, 80, 80};
}  // namespace

CoinDrop::CoinDrop() : ui::Window("CoinDrop", z_layer::kPrize, kPanel) {
  glow_ = panel()->add_child_new<Effects>();
  // The glow is placed by its centre and the coin by its corner: 110 + 80 / 2 = 150 and 50 + 80 /
  // 2 = 90.
  glow_->position = {kCoin.x + kCoin.width / 2, kCoin.y + kCoin.height / 2};
  coin_ = ui_build::add<engine::TextureRect>(*panel(), kCoin, "Coin");
  coin_->mouse_filter = engine::MouseFilter::Ignore;
  caption_ = add_caption(*panel(), "Caption", {0, 160, kPanel.width, 40}, 22, engine::HAlign::Center);
  close_ = ui_build::add_button(*panel(), "Close", {80, 220, 140, 52}, "OK");
  close_->pressed.connect(this, [this] { close(); });
  auto* timer = add_child_new<engine::Timer>("Timer", kShownSeconds, true, true);
  timer->timeout.connect(this, [this] { close(); });
}

void CoinDrop::ready() {
  Window::ready();
  glow_->rarity = coin_rarity;
  coin_->texture = std::string(coin_picture(coin_rarity));
  // The caption key comes from the rarity: "legendary" gives "COIN_LEGENDARY".
  caption_->text = ScreenText(tree()).tr(upper_case("COIN_" + coin_rarity));
  caption_->font_color = rarity_tint(coin_rarity);
  // Credited here and not in close(), so closing early loses nothing. A rarity without a counter
  // adds no coin.
  if (std::int64_t* coins = global(*tree()).avatar_coins.find(coin_rarity)) ++*coins;
}

void CoinDrop::close() {
  close_once(*this, closing_);
}

}  // namespace game
