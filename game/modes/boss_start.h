#pragma once
// Whether a boss of the challenge may be fought now: a boss no one bears, a locked boss, a beaten
// shadow boss and a normal boss already beaten the daily number of times are refused, whatever
// control asks for the fight.

#include <string_view>

namespace game {

class Global;

enum class BossStart { Allowed, UnknownBoss, Locked, ShadowBeaten, DailyWinsUsed };

BossStart check_boss_start(const Global& global, std::string_view key, bool is_shadow);

}  // namespace game
