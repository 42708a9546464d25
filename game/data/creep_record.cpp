/*
 * Derives a creep's key and card picture path from its texts and books an extra copy on its
 * record.
 */
#include "game/data/creep_record.h"

#include <cctype>

namespace game {

std::string creep_key(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  // tolower is undefined for negative values, hence the cast to unsigned char.
  for (char c : name)
    if (c != ' ') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return key;
}

void gain_creep_copy(CreepRecord& creep) {
  if (creep.own) {
    creep.quantity = sum_encrypted(creep.quantity, 1);
  } else {
    creep.own = true;
  }
}

std::string creep_card_image(std::string_view key) {
  return "Sprites/Units/cards_image/" + std::string(key) + ".png";
}

}  // namespace game
