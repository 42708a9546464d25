#pragma once
// The campaign level's side of a necromancer's raise, as a stand-in: the body goes last on the path.

#include <memory>
#include <vector>

#include "engine/2d/path2d.h"
#include "engine/scene/node_ref.h"
#include "game/battle/abilities/raise_host.h"
#include "game/battle/unit.h"

namespace game {

class RaisingHost : public engine::Node, public RaiseHost {
 public:
  explicit RaisingHost(engine::Path2D& path) : engine::Node("RaisingHost"), path_(path) { add_to_group("main"); }
  void add_new_unit(const CreepRecord& record, Unit* necro) override {
    auto body = std::make_unique<Unit>();
    body->unit_params = record;
    body->dead_body = true;
    body->necro = necro;
    bodies.emplace_back(path_.add_child(std::move(body)));
  }
  std::vector<engine::NodeRef<Unit>> bodies;

 private:
  engine::Path2D& path_;
};

}  // namespace game
