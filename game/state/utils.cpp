/*
 * Holds the shared lookup tables and the helpers that act through the scene tree: sound by group
 * and name, bus volume, and the boss chains kept in Global. Music and its stopping go through one
 * group walk, so starting a track first silences the others. Outside a tree the sound calls do
 * nothing and the boss lookup falls back to default chains.
 */
#include "game/state/utils.h"

#include "engine/scene/scene_tree.h"
#include "engine/services/audio.h"
#include "engine/services/audio_stream_player.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/sound_effects.h"

namespace game {

// Keys and values pair by position, so both lists must keep the same order: "rare" is third and
// takes the third colour.
const RaritySlots<engine::Color> Utils::Colors{
    {"common", "uncommon", "rare", "legendary"},
    {{{0.75, 0.75, 0.75, 1}, {0, 1, 1, 1}, {1, 0.84, 0, 1}, {1, 0.65, 0, 1}}}};

const KeyedSlots<std::string_view, 4> Utils::elements{
    {"fire", "water", "light", "dark"},
    {"Sprites/UI/Misc/fire_tag.png", "Sprites/UI/Misc/water_tag.png", "Sprites/UI/Misc/light_tag.png",
     "Sprites/UI/Misc/dark_tag.png"}};

const std::array<std::string_view, 12> Utils::do_you_know_descriptions = {
    "Every dungeon level you finish gives you a common lucky box.",
    "Beating a boss gives you an uncommon lucky box.",
    "There is no level limit for creeps and equipment.",
    "Equipment can be reforged for the first time at level 51, and again every 50 levels.",
    "Recycling an item gives back part of the gold spent on levelling it.",
    "Runes are strong: they are worth the luck it takes to create them.",
    "Stuck on a level you cannot beat? Consumables can turn the fight.",
    "Bosses drop consumables when they fall.",
    "Repeated cards rank your cards up.",
    "Ranked cards have higher base stats.",
    "Tower colours show their element: blue water, red fire, black dark and yellow light.",
    "Element defence and auras help you reach higher levels.",
};

Utils::Utils() : engine::Node("Utils") {}

Global* Utils::global() const { return find_global(tree()); }

// ---- Sounds ------------------------------------------------------------------------------------

namespace {
// An empty name matches every player in the group, which is how stop_all_music reaches them all;
// otherwise each player whose node name equals it is acted on.
void for_each_player(engine::SceneTree* tree, std::string_view group, std::string_view name,
                     void (*act)(engine::AudioStreamPlayer&)) {
  if (!tree) return;
  tree->call_group_as<engine::AudioStreamPlayer>(group, [&](engine::AudioStreamPlayer* player) {
    if (name.empty() || player->name() == name) act(*player);
  });
}
void play(engine::AudioStreamPlayer& player) { player.play(); }
void stop(engine::AudioStreamPlayer& player) { player.stop(); }

// Decibels, so 0 is unchanged gain and -100 is a factor of 10^(-100/20) = 0.00001.
constexpr double kAudibleDb = 0.0;
constexpr double kSilentDb = -100.0;
}  // namespace

void Utils::play_effect(std::string_view effect) const {
  if (tree()) ui::play_effect(*tree(), effect);
}

void Utils::play_music(std::string_view music) const {
  // Stopping comes before the name is looked at, so an empty or unmatched name leaves silence, and
  // a track already playing is stopped and played again.
  stop_all_music();
  if (music.empty()) return;
  for_each_player(tree(), "musics", music, play);
}

void Utils::stop_all_music() const { for_each_player(tree(), "musics", "", stop); }

// Sets a fixed level on whichever bus is passed, the music bus included; a level set earlier is
// not brought back.
void Utils::toggle_ON_volume_sfx(int bus) const {
  if (auto* audio = tree() ? tree()->service<engine::Audio>() : nullptr) audio->set_bus_volume_db(bus, kAudibleDb);
}

void Utils::toggle_OFF_volume_sfx(int bus) const {
  if (auto* audio = tree() ? tree()->service<engine::Audio>() : nullptr) audio->set_bus_volume_db(bus, kSilentDb);
}

// ---- Bosses ------------------------------------------------------------------------------------

NextBossInfo Utils::get_next_boss() const {
  Global* state = global();
  // Without a Global the default chain stands in for both the ordinary and the shadow bosses.
  if (!state) return next_boss(default_boss_chain(), default_boss_chain());
  return next_boss(state->bosses, state->shadow_bosses);
}

void Utils::reset_daily_bosses() const {
  if (Global* state = global()) {
    // The counts are stored encoded, so a reset has to write an encoded zero.
    for (AsciiNumber& count : state->daily_bosses) count = encrypt(0);
  }
}

}  // namespace game
