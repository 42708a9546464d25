// The skill switches of a creep's start-up, in their order: a creep's own skill sets its members,
// and a few kinds on the player's deck change every creep of the fight.

#include <algorithm>
#include <array>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "game/battle/abilities/skill_scene_data.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/numbers/ascii_number.h"

namespace game {
namespace {

constexpr std::int64_t kCuteZombie = 24;
constexpr std::array<std::int64_t, 4> kPirates = {28, 29, 30, 31};  // Vellacourt, Brineheart, Haldor, Dark Captain
constexpr std::int64_t kAnubis = 40;
constexpr std::int64_t kGoblinShaman = 43;
constexpr std::array<std::int64_t, 4> kGoblins = {1, 21, 41, 43};
constexpr std::int64_t kPixie = 45;
constexpr Number kAuraDefense = 35;
constexpr Number kMummySpeed = 90;
constexpr std::int64_t kDodgeCap = 75, kDodgeBase = 30;
constexpr std::int64_t kGoblinBonusStep = 20;
constexpr Number kPixieBlessing = 33;

struct ElementAura {
  std::string_view key, element;
};
constexpr ElementAura kElementAuras[] = {{"water_aura", Constants::WATER},
                                         {"fire_aura", Constants::FIRE},
                                         {"dark_aura", Constants::DARK},
                                         {"light_aura", Constants::LIGHT}};

bool on_deck(const Global& g, std::int64_t id) { return std::ranges::find(g.deck, id) != g.deck.end(); }

// The pirates' bonus per cent with n pirates on the deck: 25 n, or 200 for the full crew.
Number pirate_bonus(std::int64_t n) { return n < 4 ? Number(25 * n) : Number(200); }

// Adds a percentage of the figure's present value, in place, so repeated raises compound: 200
// raised by 25 becomes 250, and the next raise starts from 250.
void raise(Number& figure, Number percent) { figure += figure / 100 * percent; }

}  // namespace

// Meant for one run per creep, after unit_params and id are set: the raises below work on the
// current figures, so a second run would apply them again. The order counts too, since later
// blocks build on what earlier ones leave in attack, defense, health and speed.
void Unit::switch_skills() {
  Global& g = state();
  const std::string_view skill = unit_params.skills ? std::string_view(unit_params.skills->effect) : "";
  const bool pirate = std::ranges::find(kPirates, id) != kPirates.end();
  // Counts deck entries that are pirates, and does so for creeps of any kind; the total is turned
  // into a bonus only for a pirate further down.
  total_pirates_in_deck = std::ranges::count_if(g.deck, [](std::int64_t kind) {
    return std::ranges::find(kPirates, kind) != kPirates.end();
  });

  // The aura's handlers read aura_element and aura_defense when a creep enters or leaves, not when
  // they are connected, so both may be set after build_aura().
  for (const ElementAura& aura : kElementAuras)
    if (skill == aura.key) {
      build_aura(aura.element, skill_scene::kElementAuraRadius);
      aura_element = std::string(aura.element);
      aura_defense = kAuraDefense;
    }
  if (skill == "skull_ress") build_aura("SkelRess", skill_scene::kSkelRessRadius);
  if (skill == "dead_bodies") {
    build_aura("DeadBodies", skill_scene::kDeadBodiesRadius);
    timer("DeadBodies")->start();
  }
  // Poison and burn share one flag; only the tick length, 2 against 1.5, tells them apart here.
  if (skill == "poison" || skill == "burn") {
    poison_attack = true;
    tick_timeout = skill == "poison" ? 2 : 1.5;
  }
  if (skill == "frenzy") frenzy = true;
  if (skill == "dark_affinity") dark_affinity = true;
  if (on_deck(g, kCuteZombie)) dark_affinity_from_zombie = true;

  // The number of pirates sets the size of the bonus, while the kinds on the deck decide which
  // figures get it. With the first two kinds alone, n is 2 and the bonus 50: health and attack
  // grow by half, defense and reduce_damage stay. Three pirates give a reduce_damage of 15, four
  // give 40.
  if (pirate) {
    const Number bonus = pirate_bonus(total_pirates_in_deck);
    if (on_deck(g, kPirates[0])) {
      raise(health, bonus);
      max_health = health;
    }
    if (on_deck(g, kPirates[1])) raise(attack, bonus);
    if (on_deck(g, kPirates[2])) raise(defense, bonus);
    if (on_deck(g, kPirates[3])) reduce_damage = total_pirates_in_deck < 4 ? Number(5 * total_pirates_in_deck) : Number(40);
  }
  if (skill == "fear") add_to_group("fear");
  // Leaves a quarter of the attack, unlike raise(), which adds to it: 200 becomes 50.
  if (skill == "im_invisible") attack = attack / 100 * 25;
  if (skill == "soul_drop") is_dark_pig = true;
  if (skill == "gold_drop") is_golden_pig = true;
  if (skill == "like_a_stone") like_a_stone = true;
  if (skill == "ghost_form") is_warlock = true;
  // The call to the group comes before this creep joins it, so only the mummies already there gain
  // health from the newcomer. Joining first would strengthen the newcomer by its own arrival.
  if (skill == "mummies") {
    tree()->call_group_as<Unit>("mummies", [](Unit* mummy) {
      mummy->update_mummie_health();
      mummy->show_number(mummy->max_health, Constants::RECOVER);
    });
    speed = kMummySpeed;
    is_mummie = true;
    add_to_group("mummies");
    if (on_deck(g, kAnubis)) {
      anubis_is_equipped = true;
      defense = defense * 2;
    }
  }
  if (skill == "without_a_sound") {
    // The chance is 30 plus the rank, held at 75 from rank 45 on. The table then gets c + 1 ones
    // followed by 101 - c zeros, 102 entries in all: rank 10 gives c = 40, so 41 ones and 61
    // zeros.
    const std::int64_t c = std::min(kDodgeCap, kDodgeBase + decrypt(unit_params.rank));
    dogde_chance = c;
    chances.assign(static_cast<std::size_t>(c + 1), 1);
    chances.insert(chances.end(), static_cast<std::size_t>(101 - c), 0);
  }
  if (skill == "dragon_blood" && g.game_state == Constants::DRAGON_RAID) {
    is_dragon_blood = true;
    attack = attack * 2;
  }
  if (on_deck(g, kGoblinShaman) && std::ranges::find(kGoblins, id) != kGoblins.end()) {
    const CreepRecord* shaman = g.Units.find(kGoblinShaman);
    // A shaman of rank 3 gives 20 * (1 + 3) = 80 per cent; without a record the rank counts as 0
    // and the bonus is 20. The defaults are moved along with the figures, because later forms are
    // worked out from default_attack and default_defense.
    const Number m = kGoblinBonusStep * (1 + (shaman ? decrypt(shaman->rank) : 0));
    raise(attack, m);
    default_attack = attack;
    raise(defense, m);
    default_defense = defense;
    raise(health, m);
    max_health = health;
  }
  if (skill == "my_shield") my_shield = true;
  // Comes after the mummy's fixed speed, so a mummy's 90 is raised as well, to about 120.
  // default_speed has to follow, since waking from stone and the end of a necromancer's raise both
  // set speed back to it.
  if (on_deck(g, kPixie)) {
    raise(speed, kPixieBlessing);
    default_speed = speed;
  }
}

}  // namespace game
