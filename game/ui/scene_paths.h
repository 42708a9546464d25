#pragma once
// Paths of the scenes that one subsystem opens and another builds, so both name the same path:
// the shell's menu opens "Scenes/Shop" and the rewards screens register their Shop class with
// `static constexpr std::string_view kScenePath = scene_path::kShop;`. A path one folder both
// opens and builds stays in its class alone.

#include <string_view>

namespace game::scene_path {

inline constexpr std::string_view kGame = "Scenes/Game";  // the shell around every screen
inline constexpr std::string_view kGameModes = "Scenes/GameModes";
inline constexpr std::string_view kDeck = "Scenes/Controls";
inline constexpr std::string_view kShop = "Scenes/Shop";
inline constexpr std::string_view kCreepInfo = "Scenes/CreepInfo";
inline constexpr std::string_view kEquipmentsWindow = "Scenes/EquipmentsWindow";
inline constexpr std::string_view kColorChangeWindow = "Scenes/ColorChangeWindow";
inline constexpr std::string_view kRunes = "Scenes/Runes";
inline constexpr std::string_view kChests = "Scenes/Chests";
inline constexpr std::string_view kQuests = "Scenes/Quests";
inline constexpr std::string_view kCampaign = "Scenes/Main";
inline constexpr std::string_view kBullet = "Scenes/Bullet";
inline constexpr std::string_view kPvpSelect = "Scenes/PVPSelectScreen";
inline constexpr std::string_view kPvpRanking = "Scenes/PVPRanking";
inline constexpr std::string_view kResultPvpMatch = "Scenes/ResultPVPMatch";
inline constexpr std::string_view kMysticSelect = "Scenes/MysticSelectScreen";
inline constexpr std::string_view kDragonRaid = "Scenes/Levels/Dragon_Raid";
inline constexpr std::string_view kBossChallenge = "Scenes/Levels/Boss_Challenge";
inline constexpr std::string_view kPlayerDungeon = "Scenes/Levels/Player_Dungeon";
inline constexpr std::string_view kRanking = "Scenes/Raking";
inline constexpr std::string_view kDragonRaidRanking = "Scenes/DragonRaidRaking";

}  // namespace game::scene_path
