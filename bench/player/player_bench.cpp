// Headless players over a few hours of game time, fourteen physics steps a frame, each run once:
// - the campaign from a new account, keeping the starting deck or putting the creeps its boxes bring
//   on it: the levels reached per hour, the retries and those with creeps still walking, and whether
//   every gate of levels 1-20 was passed; on the way, each boss the hub offers is fought once a
//   level; the starting Goblin levelled far above the towers, so that only the gates stand in its
//   way; and a deck with the necromancer, whose raised bodies join its stages, for an hour from
//   level 5;
// - the first boss against the starting Goblin never levelled;
// - PVP through the local back end: matches between players of one strength, and between a deck a
//   hundred levels up and one at level 10, counted as wins, losses and draws;
// - mystic and raid runs at three strengths of one deck: whether they end, and their scores.
// The timing shown is the wall time of the whole run; the figures are its counters.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/state/global.h"
#include "tests/e2e/support/backend_process.h"
#include "tests/player/support/headless_player.h"
#include "tests/player/support/pvp_series.h"

namespace {

using player::HeadlessPlayer;

constexpr double kHour = 3600;
const std::vector<std::int64_t> kDeck = {1, 2, 3, 12};

struct Player {
  explicit Player(const std::string& id) {
    HeadlessPlayer::make_new_account(services, id, "Bench");
    one.open_shell();
  }
  engine::TestServices services;
  HeadlessPlayer one{services};
};

void BM_CampaignFromANewAccount(benchmark::State& run) {
  const double hours = double(run.range(0));
  for (auto _ : run) {
    Player newcomer("bench-campaign");
    newcomer.one.builds_deck = run.range(1) != 0;
    player::CampaignLog total;
    total.start_level = total.end_level = 1;
    int bosses_won = 0, bosses_lost = 0;
    std::int64_t first_boss_level = 0;
    double seconds_to_21 = 0;
    while (newcomer.one.game_seconds() < hours * kHour) {
      const std::int64_t level = newcomer.one.state().currentLevel;
      const player::CampaignLog log =
          newcomer.one.play_campaign(hours * kHour - newcomer.one.game_seconds(), level + 1);
      total.stages_won += log.stages_won;
      total.retries += log.retries;
      total.retries_while_walking += log.retries_while_walking;
      total.most_walking_at_a_retry = std::max(total.most_walking_at_a_retry, log.most_walking_at_a_retry);
      for (std::size_t l = 1; l < log.retries_by_level.size(); ++l) total.retries_by_level[l] += log.retries_by_level[l];
      total.end_level = newcomer.one.state().currentLevel;
      if (total.end_level >= 21 && seconds_to_21 == 0) seconds_to_21 = newcomer.one.game_seconds();
      if (total.end_level == level) break;  // the time ran out on this level
      if (const std::optional<std::string> boss = newcomer.one.offered_boss()) {
        const player::BossOutcome fight = newcomer.one.fight_boss(*boss);
        if (fight.won && !first_boss_level) first_boss_level = total.end_level;
        bosses_won += fight.won;
        bosses_lost += fight.lost;
      }
    }
    const double played_hours = newcomer.one.game_seconds() / kHour;
    run.counters["game_hours"] = played_hours;
    run.counters["deck_size"] = double(newcomer.one.state().deck.size());
    run.counters["level_reached"] = double(total.end_level);
    run.counters["levels_per_hour"] = double(total.end_level - 1) / played_hours;
    run.counters["stages_won"] = total.stages_won;
    run.counters["retries"] = total.retries;
    run.counters["retries_while_walking"] = total.retries_while_walking;
    run.counters["most_walking_at_a_retry"] = total.most_walking_at_a_retry;
    int retries_1_to_20 = 0;
    for (std::size_t l = 1; l <= 20; ++l) retries_1_to_20 += total.retries_by_level[l];
    run.counters["retries_levels_1_20"] = retries_1_to_20;
    run.counters["passed_level_20"] = total.end_level >= 21;
    run.counters["hours_to_level_21"] = seconds_to_21 / kHour;
    run.counters["bosses_won"] = bosses_won;
    run.counters["bosses_lost"] = bosses_lost;
    run.counters["first_boss_won_at_level"] = double(first_boss_level);
    run.counters["goblin_level"] = double(game::decrypt(newcomer.one.state().Units.find(1)->level));
    run.counters["problems"] = double(newcomer.one.problems().size());
    for (const std::string& problem : newcomer.one.problems()) std::fprintf(stderr, "problem: %s\n", problem.c_str());
  }
}
BENCHMARK(BM_CampaignFromANewAccount)
    ->ArgNames({"hours", "builds_deck"})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The starting deck, its Goblin levelled far above the towers so that only the gates stand in its
// way, from level 1 to 21.
void BM_StartingGoblinPastTheGates(benchmark::State& run) {
  for (auto _ : run) {
    Player runner("bench-gates");
    runner.one.set_deck({1}, 300);
    const player::CampaignLog log = runner.one.play_campaign(3 * kHour, 21);
    int retries = 0;
    for (int retried : log.retries_by_level) retries += retried;
    run.counters["level_reached"] = double(log.end_level);
    run.counters["retries_levels_1_20"] = retries;
    run.counters["game_hours"] = runner.one.game_seconds() / kHour;
  }
}
BENCHMARK(BM_StartingGoblinPastTheGates)->Iterations(1)->Unit(benchmark::kSecond);

// A deck with the necromancer (15) at creep level 10 from dungeon level 5: raised bodies join its
// stages, and no stage may be retried while they walk.
void BM_CampaignWithANecromancerDeck(benchmark::State& run) {
  for (auto _ : run) {
    Player raiser("bench-necromancer");
    raiser.one.set_deck({15, 2, 3}, 10);
    raiser.one.state().currentLevel = 5;
    const player::CampaignLog log = raiser.one.play_campaign(kHour);
    run.counters["level_reached"] = double(log.end_level);
    run.counters["stages_won"] = log.stages_won;
    run.counters["retries"] = log.retries;
    run.counters["retries_while_walking"] = log.retries_while_walking;
    run.counters["most_walking_at_a_retry"] = log.most_walking_at_a_retry;
  }
}
BENCHMARK(BM_CampaignWithANecromancerDeck)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FirstBossAgainstAnUnlevelledGoblin(benchmark::State& run) {
  for (auto _ : run) {
    Player weak("bench-weak");
    weak.one.state().currentLevel = 5;
    const player::BossOutcome fight = weak.one.fight_boss("manhammer");
    run.counters["won"] = fight.won;
    run.counters["lost"] = fight.lost;
    run.counters["boss_health_left"] = double(fight.boss_health_left);
  }
}
BENCHMARK(BM_FirstBossAgainstAnUnlevelledGoblin)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PvpMatches(benchmark::State& run) {
  for (auto _ : run) {
    e2e::BackendProcess backend;
    const player::PvpTally tally = player::play_pvp_series(backend, kDeck, run.range(0), run.range(1), 10);
    run.counters["wins"] = tally.wins;
    run.counters["losses"] = tally.losses;
    run.counters["draws"] = tally.draws;
    run.counters["unfinished"] = tally.unfinished;
    run.counters["score_after"] = double(tally.score_after);
  }
}
BENCHMARK(BM_PvpMatches)
    ->ArgNames({"challenger_level", "defender_level"})
    ->Args({30, 30})
    ->Args({30, 35})
    ->Args({100, 10})
    ->Args({10, 100})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_ModeRun(benchmark::State& run, bool raid) {
  const std::int64_t level = run.range(0);
  for (auto _ : run) {
    Player one(raid ? "bench-raid" : "bench-mystic");
    one.one.state().currentLevel = 20;
    one.one.set_deck(kDeck, level);
    const player::ModeRun result = raid ? one.one.play_raid() : one.one.play_mystic();
    run.counters["ended"] = result.ended;
    run.counters["score"] = double(result.score);
    run.counters["game_seconds"] = result.seconds;
  }
}
BENCHMARK_CAPTURE(BM_ModeRun, mystic, false)->ArgName("level")->Arg(1)->Arg(30)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ModeRun, raid, true)->ArgName("level")->Arg(1)->Arg(30)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
