/*
 * Resolves which creep a send really yields, then builds it from the player's record and puts it
 * on the path.
 */
#include "game/battle/spawn.h"

#include <memory>

#include "engine/2d/path2d.h"
#include "game/battle/unit.h"
#include "game/state/global.h"

namespace game {
namespace {

constexpr std::int64_t kWitch = 33;
constexpr std::int64_t kMrFrog = 10;

}  // namespace

std::int64_t witch_rule(const CreepTable& units, std::int64_t id) {
  const CreepRecord* witch = units.find(kWitch);
  // With creep 33 on the deck, id 12 becomes 10 while 33 stays 33.
  return witch && witch->is_on_deck && id != kWitch ? kMrFrog : id;
}

std::int64_t witch_rule(const Global& g, std::int64_t id) { return witch_rule(g.Units, id); }

Unit* send_new_unit(engine::Path2D& path, Global& g, std::int64_t id) {
  id = witch_rule(g, id);
  const CreepRecord* record = g.Units.find(id);
  if (!record) return nullptr;
  auto creep = std::make_unique<Unit>();
  creep->id = id;
  // Id and record are set before add_child(), so the creep enters the tree complete.
  creep->unit_params = *record;
  Unit* sent = path.add_child(std::move(creep));
  path.move_child(sent, 0);
  return sent;
}

}  // namespace game
