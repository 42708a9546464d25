// The areas a skill gives its creep under `UnitArea/Auras`: an element aura, the skeleton king's
// resurrection aura and the necromancer's meeting place. Each watches the creeps' bodies.

#include <memory>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"

namespace game {
namespace {

constexpr Number kSkelRessChance = 100;
constexpr Number kBodyWalkSpeed = 75;

bool is_aura_creep(std::string_view name) {
  return name == "Storm" || name == "Flame" || name == "Shadow" || name == "Light";
}

}  // namespace

// The name is both the node's name and the choice of handlers: "SkelRess" and "DeadBodies" have
// their own, and any other name is treated as an element aura. UnitArea/Auras must already exist,
// as the area is added to it without a check.
void Unit::build_aura(std::string_view name, double radius) {
  auto area = std::make_unique<engine::Area2D>(std::string(name));
  // The area sits on no layer and masks bodies only, so it notices creeps without being something
  // for other areas to detect.
  area->collision_layer = collision::kNone;
  area->collision_mask = collision::kBody;
  area->add_child(engine::CollisionShape2D::circle(radius));
  engine::Area2D* aura = unit_area_->get_node<engine::Node>("Auras")->add_child(std::move(area));
  if (name == "SkelRess") {
    aura->area_entered.connect(this, [](engine::Area2D* other) {
      if (Unit* creep = creep_at(other); creep && creep->get_params().name == "Skel") creep->set_skel_res(kSkelRessChance);
    });
    aura->area_exited.connect(this, [](engine::Area2D* other) {
      if (Unit* creep = creep_at(other); creep && creep->get_params().name == "Skel") creep->unset_skel_res();
    });
  } else if (name == "DeadBodies") {
    // Several necromancers may be on one path, so a body reacts only to the one that raised it.
    // There is no exit handler, because the meeting changes the body for good.
    aura->area_entered.connect(this, [this](engine::Area2D* other) {
      Unit* creep = creep_at(other);
      if (creep && creep->is_dead_body() && creep->who_is_my_necro() == this) creep->dead_body_found_his_necro(kBodyWalkSpeed);
    });
  } else {
    aura->area_entered.connect(this, [this](engine::Area2D* other) {
      if (Unit* creep = creep_at(other)) creep->inside_aura(aura_element, aura_defense);
    });
    aura->area_exited.connect(this, [this](engine::Area2D* other) {
      if (Unit* creep = creep_at(other)) creep->left_aura(aura_element, aura_defense);
    });
  }
}

// Defense adds up per aura while the flag is just on or off: two auras of 35 give 70. A creep
// without health is left alone, and an element without a mark node only goes without the display.
void Unit::inside_aura(std::string_view element, Number defense_add) {
  if (health <= 0) return;
  is_inside_aura_elemental[std::string(element)] = true;
  element_defense[std::string(element)] += defense_add;
  if (auto* mark = unit_area_->get_node<engine::Node2D>("SkillEffects/" + std::string(element))) mark->show();
}

void Unit::left_aura(std::string_view element, Number defense_add) {
  // An aura creep keeps what it gained in an aura.
  if (is_aura_creep(unit_params.name) || health <= 0) return;
  is_inside_aura_elemental[std::string(element)] = false;
  // Takes off what the entry added, which works out only if the aura's aura_defense is the same at
  // both moments.
  element_defense[std::string(element)] -= defense_add;
  if (auto* mark = unit_area_->get_node<engine::Node2D>("SkillEffects/" + std::string(element))) mark->hide();
}

}  // namespace game
