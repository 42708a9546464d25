#include "game/data/chroma_document.h"

#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {

const engine::Variant* find_creep(const engine::Dictionary& saved, std::int64_t creep, bool from_local_file) {
  const engine::Variant number_key(creep);
  const engine::Variant text_key(std::to_string(creep));
  const engine::Variant* preferred = saved.find(from_local_file ? number_key : text_key);
  if (preferred) return preferred;
  for (const auto& [key, value] : saved)
    if (chroma_key(key) == creep) return &value;
  return nullptr;
}

std::optional<ChromaState> state_of(const engine::Variant& record) {
  const engine::Dictionary* fields = record.dictionary_ptr();
  if (!fields) return std::nullopt;
  auto flag = [&](const char* name) {
    const engine::Variant* value = fields->find(name);
    return value && value->get_bool(false);
  };
  return ChromaState{flag("selected"), flag("own")};
}

}  // namespace

std::optional<std::int64_t> chroma_key(const engine::Variant& key) {
  if (key.is_int()) return key.as_int();
  if (key.is_real()) {
    const double value = key.as_real();
    if (!std::isfinite(value) || value != std::trunc(value) || std::abs(value) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (!key.is_string()) return std::nullopt;
  const std::string& text = key.as_string();
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

engine::Variant chroma_map_to_variant(const ChromaMap& colors_db) {
  engine::Dictionary creeps;
  for (const auto& [creep, states] : colors_db) {
    engine::Dictionary colors;
    for (const auto& [color, state] : states)
      colors.set(color, engine::Dictionary{{"selected", state.selected}, {"own", state.own}});
    creeps.set(creep, std::move(colors));
  }
  return creeps;
}

void load_chroma_map(ChromaMap& colors_db, const engine::Variant& saved, bool from_local_file) {
  const engine::Dictionary* saved_creeps = saved.dictionary_ptr();
  if (!saved_creeps) return;
  for (auto& [creep, states] : colors_db) {
    if (static_cast<std::int64_t>(saved_creeps->size()) < creep) continue;
    const engine::Variant* saved_creep = find_creep(*saved_creeps, creep, from_local_file);
    const engine::Dictionary* saved_colors = saved_creep ? saved_creep->dictionary_ptr() : nullptr;
    if (!saved_colors) continue;
    for (const auto& [key, record] : *saved_colors) {
      const std::optional<std::int64_t> color = chroma_key(key);
      auto known = color ? states.find(*color) : states.end();
      const std::optional<ChromaState> state = state_of(record);
      if (known != states.end() && state) known->second = *state;
    }
  }
}

CreepChromaStates chroma_states_from_variant(const engine::Variant& creep_states) {
  CreepChromaStates out;
  const engine::Dictionary* colors = creep_states.dictionary_ptr();
  if (!colors) return out;
  for (const auto& [key, record] : *colors) {
    const std::optional<std::int64_t> color = chroma_key(key);
    const std::optional<ChromaState> state = state_of(record);
    if (color && state) out[*color] = *state;
  }
  return out;
}

}  // namespace game
