#include "engine/render/placeholder_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// The position of a name is cast straight to PlaceholderKind, so the order here must follow the
// enum.
constexpr std::array<std::string_view, kPlaceholderKindCount> kKindNames{"creep", "tower", "boss",
                                                                         "item",  "icon",  "other"};

// Same rule as for the kinds: entry i names the shape with value i. A new shape needs its name at
// the matching place and a larger count.
constexpr std::array<std::string_view, 37> kShapeNames{
    "creature", "crowned", "keep",  "gem",       "badge", "box",  "sword",   "shield", "boot",  "ring",  "amulet",
    "rune",     "coin",    "ghost", "drop",      "flame", "sun",  "moon",    "hexagon", "frame", "bolt", "bust",
    "chest",    "flag",    "flask", "hourglass", "totem", "prop", "halo",    "scroll", "cards", "lock", "star",
    "landscape", "gate", "note", "speaker"};

// A kind's own shape when no look gives one.
constexpr std::array<PlaceholderShape, kPlaceholderKindCount> kKindShapes{
    PlaceholderShape::Creature, PlaceholderShape::Keep,  PlaceholderShape::Crowned,
    PlaceholderShape::Gem,      PlaceholderShape::Badge, PlaceholderShape::Box};

std::optional<PlaceholderShape> shape_from_name(std::string_view name) {
  auto it = std::find(kShapeNames.begin(), kShapeNames.end(), name);
  if (it == kShapeNames.end()) return std::nullopt;
  return static_cast<PlaceholderShape>(it - kShapeNames.begin());
}

// FNV-1a of the file name's first word: a stable number that tells two creatures apart.
std::uint32_t file_seed(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  // Only the part after the last slash counts, of either kind. "art/wolf_01.png" and
  // "art/wolf_02.png" both hash "wolf" and so share a seed; a name without letters gives 0.
  std::vector<std::string> words = path_words(slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (words.empty()) return 0;
  std::uint32_t hash = 2166136261u;
  // The product is meant to wrap at 32 bits. Reading the bytes as unsigned keeps the hash
  // independent of the sign of char.
  for (unsigned char c : words.front()) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The member of a family by its file name: the last number in it, else FNV-1a of the whole name.
std::uint32_t file_member(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, so digits in an extension are not taken for the member; without a dot
  // the whole name stays.
  name = name.substr(0, name.find('.'));
  std::optional<std::uint32_t> number;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) continue;
    std::uint32_t value = 0;
    // Moves the outer index past the digits, and a later run overwrites an earlier one:
    // "set2_flag_014.png" gives 14. Very long runs wrap at 32 bits.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) value = value * 10 + (name[i] - '0');
    number = value;
  }
  if (number) return *number;
  std::uint32_t hash = 2166136261u;
  // Folds case, so names that differ only in case are the same member.
  for (unsigned char c : name) hash = (hash ^ static_cast<unsigned char>(std::tolower(c))) * 16777619u;
  return hash;
}

bool kind_from_name(std::string_view name, PlaceholderKind& out) {
  auto it = std::find(kKindNames.begin(), kKindNames.end(), name);
  if (it == kKindNames.end()) return false;
  out = static_cast<PlaceholderKind>(it - kKindNames.begin());
  return true;
}

// The items of a list; a lone value counts as a list of itself, and a missing one (or null) as empty.
std::span<const Variant> items(const Variant* value) {
  if (!value || value->is_null()) return {};
  if (const VariantArray* list = value->array_ptr()) return *list;
  return {value, 1};
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Takes six or eight hex digits, with or without the leading '#'. Without the last pair alpha
// stays 255: "#ff8000" gives 255, 128, 0, 255. On failure `out` is left as it was.
bool parse_hex_color(std::string_view text, Rgba8& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// Splits at anything that is not a letter and where a capital follows a small letter, then lowers
// the case: "FrostTower2.png" gives "frost", "tower", "png". A run of capitals is not split, so
// "HPBar" is the single word "hpbar".
std::vector<std::string> path_words(std::string_view path) {
  std::vector<std::string> words;
  std::string word;
  char previous = 0;
  for (char c : path) {
    bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    bool starts_word = std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
    if ((!letter || starts_word) && !word.empty()) words.push_back(std::exchange(word, {}));
    if (letter) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

PlaceholderTable PlaceholderTable::load(const std::string& file) {
  PlaceholderTable table;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log_error("placeholder table not found: " + file);
    return table;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  // A bad file is only logged; since parse stores nothing on failure, the caller gets a table with
  // its default values.
  if (!table.parse(text.str(), &error)) log_error("placeholder table " + file + ": " + error);
  return table;
}

// Collects everything in local variables and moves it into the members only after the last check,
// so each early return leaves the table as it was.
bool PlaceholderTable::parse(std::string_view json_text, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  ParseResult<Variant> doc = parse_json(json_text);
  const Dictionary* root = doc ? doc.value->dictionary_ptr() : nullptr;
  if (!root) return fail("not a JSON object");

  std::vector<Rule> rules;
  const Variant* rule_list = root->find("rules");
  if (rule_list && !rule_list->is_array()) return fail("\"rules\" is not a list");
  for (const Variant& entry : items(rule_list)) {
    Rule rule{};
    const Dictionary* fields = entry.dictionary_ptr();
    const Variant* kind = fields ? fields->find("kind") : nullptr;
    // `kind` can be set only when `fields` is, so passing this check also allows `fields` to be
    // used without a test below.
    if (!kind || !kind->is_string() || !kind_from_name(kind->as_string(), rule.kind))
      return fail("a rule has no known \"kind\"");
    for (const Variant& word : items(fields->find("words")))
      if (word.is_string())
        for (std::string& part : path_words(word.as_string())) rule.words.push_back(std::move(part));
    rules.push_back(std::move(rule));
  }

  std::vector<Look> looks;
  const Variant* look_list = root->find("looks");
  if (look_list && !look_list->is_array()) return fail("\"looks\" is not a list");
  for (const Variant& entry : items(look_list)) {
    Look look;
    const Dictionary* fields = entry.dictionary_ptr();
    if (!fields) return fail("a look is not an object");
    for (const Variant& word : items(fields->find("words")))
      if (word.is_string())
        for (std::string& part : path_words(word.as_string())) look.words.push_back(std::move(part));
    // A look matches when all its words are in the path, which an empty list would fulfil for
    // every path; hence the refusal.
    if (look.words.empty()) return fail("a look has no words");
    if (const Variant* shape = fields->find("shape")) {
      look.shape = shape->is_string() ? shape_from_name(shape->as_string()) : std::nullopt;
      if (!look.shape) return fail("a look has an unknown \"shape\"");
    }
    if (const Variant* color = fields->find("color")) {
      Rgba8 c;
      if (!color->is_string() || !parse_hex_color(color->as_string(), c)) return fail("a look has a bad colour");
      look.color = c;
    }
    if (const Variant* member = fields->find("member")) {
      if (!member->is_number() || member->get_real(-1) < 0) return fail("a look's \"member\" is not a number");
      // A fraction is dropped, so 3.7 becomes 3.
      look.member = static_cast<std::uint32_t>(member->get_real(0));
    }
    if (const Variant* vary = fields->find("vary")) {
      if (!vary->is_bool()) return fail("a look's \"vary\" is not true or false");
      look.vary = vary->as_bool();
    }
    looks.push_back(std::move(look));
  }

  // Starts from the current styles, so the JSON needs to name only the kinds it changes, and
  // within a kind only the colour or the size.
  auto styles = styles_;
  static const Dictionary kNoStyles;
  const Variant* style_map = root->find("styles");
  const Dictionary* style_entries = style_map ? style_map->dictionary_ptr() : nullptr;
  for (const auto& [name, entry] : style_entries ? *style_entries : kNoStyles) {
    PlaceholderKind kind{};
    const std::string key = name.get_string({});
    const Dictionary* fields = entry.dictionary_ptr();
    if (!kind_from_name(key, kind) || !fields) return fail("unknown style \"" + key + "\"");
    PlaceholderStyle& style = styles[static_cast<std::size_t>(kind)];
    const Variant* color = fields->find("color");
    if (color && color->is_string() && !parse_hex_color(color->as_string(), style.color))
      return fail("bad colour for \"" + key + "\"");
    const Variant* size = fields->find("size");
    const VariantArray* wh = size ? size->array_ptr() : nullptr;
    // A size that is not a pair of numbers is passed over and the old one stays, while an
    // unreadable colour string fails the parse. Sides are held within 1 to 1024 pixels.
    if (wh && wh->size() == 2 && (*wh)[0].is_number() && (*wh)[1].is_number())
      style.size = {std::clamp((*wh)[0].get_real(1), 1.0, 1024.0), std::clamp((*wh)[1].get_real(1), 1.0, 1024.0)};
  }

  std::vector<Rgba8> palette;
  for (const Variant& color : items(root->find("creep_palette"))) {
    Rgba8 c;
    if (!color.is_string() || !parse_hex_color(color.as_string(), c)) return fail("bad creep palette colour");
    palette.push_back(c);
  }

  rules_ = std::move(rules);
  looks_ = std::move(looks);
  // Remembered answers came from the old rules, looks and styles, and would outlive them if they
  // were not dropped here.
  kinds_.clear();
  path_looks_.clear();
  styles_ = styles;
  // A missing or empty list keeps the palette already there.
  if (!palette.empty()) creep_palette_ = std::move(palette);
  return true;
}

PlaceholderKind PlaceholderTable::kind_for(const std::string& path) const {
  if (auto known = kinds_.find(path); known != kinds_.end()) return known->second;
  const std::vector<std::string> words = path_words(path);
  // Rules are tried in order and the first with any word in the path wins, so specific rules
  // belong before general ones. Words must match whole: "tower" does not match "towers".
  auto first_matching_rule = [&] {
    for (const Rule& rule : rules_)
      for (const std::string& word : rule.words)
        if (std::find(words.begin(), words.end(), word) != words.end()) return rule.kind;
    return PlaceholderKind::Other;
  };
  return kinds_[path] = first_matching_rule();
}

PlaceholderLook PlaceholderTable::look_for(const std::string& path) const {
  if (auto known = path_looks_.find(path); known != path_looks_.end()) return known->second;
  PlaceholderKind kind = kind_for(path);
  std::optional<PlaceholderShape> shape;
  std::optional<Rgba8> color;
  bool varied = false;
  std::uint32_t member = file_member(path);
  const std::vector<std::string> words = path_words(path);
  // Walks the looks in order and fills shape and colour separately, so one look may give the
  // colour and a later one the shape. For each, the first matching look that has it wins.
  for (const Look& look : looks_) {
    bool matches = std::all_of(look.words.begin(), look.words.end(), [&](const std::string& word) {
      return std::find(words.begin(), words.end(), word) != words.end();
    });
    if (!matches) continue;
    if (!shape && look.shape) {
      shape = look.shape;
      // These two go with the shape: `vary` and `member` of a look without a shape have no effect.
      // If the look names no member, the one from the file name stays.
      varied = look.vary;
      member = look.member.value_or(member);
    }
    if (!color) color = look.color;
  }
  // What no look supplied falls back to the kind: its own shape, and the colour of its style.
  PlaceholderLook result{shape.value_or(kKindShapes[static_cast<std::size_t>(kind)]),
                         color.value_or(style(kind).color), file_seed(path), member, varied};
  return path_looks_[path] = result;
}

}  // namespace engine
