#pragma once
// The mystic run's map and panels: three roads up to the boss, the coin panel over them, the offer
// cards under them, the boss's areas and bars, the power-up and end panels, and the timer lengths.

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "game/ui/layout.h"

namespace game::mystic_layout {

using ui::Box;

// The field between the shell's top bar and its bottom menu.
inline constexpr Box kGround{0, 64, ui::kViewportWidth, 864};

// The roads of the group "path_mystic", from the field's foot to the boss, in straight pieces
// along the axes.
inline constexpr engine::Vector2 kBoss{288, 300};
using Road = std::array<engine::Vector2, 5>;
inline constexpr std::array<Road, 3> kRoads = {{
    {{{60, 700}, {60, 470}, {200, 470}, {200, 300}, kBoss}},
    {{{288, 700}, {288, 600}, {288, 500}, {288, 400}, kBoss}},
    {{{516, 700}, {516, 470}, {376, 470}, {376, 300}, kBoss}},
}};
inline constexpr double kRoadWidth = 40;

// The coin panel: one coin per rarity, the queue, the send interval and its progress.
inline constexpr Box kCoinPanel{0, 64, ui::kViewportWidth, 76};
inline constexpr std::array<Box, 4> kCoins = {{{8, 8, 92, 40}, {104, 8, 92, 40}, {200, 8, 92, 40}, {296, 8, 92, 40}}};
inline constexpr Box kWave{392, 8, 92, 40};
inline constexpr Box kInterval{488, 8, 80, 40};
inline constexpr Box kSendBar{392, 54, 176, 12};
inline constexpr double kCoinIcon = 32;
// The coin pictures of the four rarities, in the order of `mystic::kRarities`.
inline constexpr std::array<std::string_view, 4> kCoinPictures = {
    "Sprites/Mystic/CoinCommon.png", "Sprites/Mystic/CoinUncommon.png", "Sprites/Mystic/CoinRare.png",
    "Sprites/Mystic/CoinLegendary.png"};

// The offer cards along the foot of the field, and the parts of one card.
inline constexpr std::array<Box, 3> kCards = {{{12, 724, 176, 200}, {200, 724, 176, 200}, {388, 724, 176, 200}}};
inline constexpr Box kCardName{8, 4, 160, 24};
inline constexpr engine::Vector2 kCardCreep{88, 78};
inline constexpr Box kCardTag{140, 30, 28, 28};
inline constexpr Box kCardMark{60, 40, 56, 60};
inline constexpr Box kCardRefreshBar{12, 128, 152, 10};
inline constexpr Box kCardSelect{12, 146, 152, 46};

// The boss: what it sees, what it takes, its bars and its figures.
inline constexpr double kBossSight = 240;
inline constexpr double kBossReach = 56;
inline constexpr Box kBossBar{-80, -110, 160, 14};
inline constexpr Box kBossHealthText{-80, -130, 160, 20};
inline constexpr Box kBossTag{60, -90, 28, 28};
inline constexpr Box kBossStats{-280, 96, 560, 30};
// The circle of an area attack starts at this radius and its scale grows to `size`.
inline constexpr double kAttackRadius = 10;

// The power-up choice and the end panel.
inline constexpr Box kPowerUpPanel{38, 200, 500, 560};
inline constexpr Box kPowerUpTitle{20, 16, 460, 36};
inline constexpr std::array<Box, 4> kReceived = {{{40, 64, 100, 32}, {150, 64, 100, 32}, {260, 64, 100, 32}, {370, 64, 100, 32}}};
inline constexpr Box kChoices{20, 110, 460, 430};
inline constexpr Box kChoice{0, 0, 460, 130};
inline constexpr Box kChoiceIcon{12, 25, 80, 80};
inline constexpr Box kChoiceText{104, 12, 344, 106};
inline constexpr Box kEndPanel{68, 300, 440, 330};
inline constexpr Box kEndTitle{20, 30, 400, 50};
inline constexpr Box kEndLevel{20, 100, 400, 40};
inline constexpr Box kEndNote{20, 150, 400, 80};
inline constexpr Box kEndClose{130, 250, 180, 56};

// The mystic menu's four buttons.
inline constexpr Box kMenuTop{138, 220, 300, 90};
inline constexpr Box kMenuLeft{28, 420, 250, 140};
inline constexpr Box kMenuRight{298, 420, 250, 140};
inline constexpr Box kMenuBottom{138, 680, 300, 90};
// The drops panel the menu's right button shows: a boss kill's coins and a note.
inline constexpr Box kDropsPanel{48, 250, 480, 440};
inline constexpr Box kDropsTitle{20, 20, 440, 40};
inline constexpr std::array<Box, 4> kDropsCoins = {{{40, 80, 190, 40}, {250, 80, 190, 40}, {40, 136, 190, 40}, {250, 136, 190, 40}}};
inline constexpr Box kDropsNote{30, 196, 420, 150};
inline constexpr Box kDropsClose{150, 360, 180, 56};

// Timer lengths in seconds.
inline constexpr double kFirstOffer = 0.3;    // a card's start timer
inline constexpr double kCardRefresh = 4;     // a card draws again
inline constexpr double kBossDeath = 1.2;     // the boss's fall, before the choice

inline constexpr double kCardInit = 0.3;      // a card's fade-in

}  // namespace game::mystic_layout
