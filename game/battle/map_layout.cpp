/*
 * Reads a map's JSON file into a `MapLayout` and refuses the whole map if one field is missing or
 * invalid. `load_map_layout` checks the file's size, reads it and hands the text to
 * `parse_map_layout`, which goes through the fields in a fixed order with a `Reader`. After the
 * first error the reader's typed reads yield null, zero or empty values, so the parsing runs
 * straight on and turns the error into a result at the end. Code that uses a field's pointer
 * directly must check `ok()` first.
 */
#include "game/battle/map_layout.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/json.h"
#include "engine/render/placeholder_table.h"

namespace game {
namespace {

constexpr std::size_t kMaxPathPoints = 64;
constexpr std::size_t kMaxChests = 16;
constexpr std::size_t kMaxGates = 8;
constexpr std::size_t kMaxDecor = 32;
constexpr std::int64_t kMaxGateHealth = 1000;
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// Reads one map field after another; the first failure names its field and stops the rest.
class Reader {
 public:
  explicit Reader(const engine::Dictionary& root) : root_(root) {}

  const std::string& error() const { return error_; }
  // An empty message means success, so `fail` needs a reason that is not empty.
  bool ok() const { return error_.empty(); }

  // `where` is the prefix for the message: "gates[2]." and "level" give "gates[2].level is
  // missing". The lookup runs even after an earlier failure, so a non-null result does not mean
  // that `ok()` holds.
  const engine::Variant* field(const engine::Dictionary& in, std::string_view key, std::string_view where) {
    const engine::Variant* value = in.find(engine::Variant(std::string(key)));
    if (!value) fail(std::string(where) + std::string(key) + " is missing");
    return value;
  }
  const engine::Variant* field(std::string_view key) { return field(root_, key, ""); }

  // A point [x, y] inside the play area.
  engine::Vector2 point(const engine::Variant* value, const std::string& what) {
    engine::Vector2 p = pair(value, what);
    if (ok() && !kPlayArea.has_point(p)) fail(what + " lies outside the play area");
    return p;
  }
  // Two finite numbers [a, b].
  engine::Vector2 pair(const engine::Variant* value, const std::string& what) {
    if (!ok() || !value) return {};
    const engine::VariantArray* xy = value->array_ptr();
    if (!xy || xy->size() != 2 || !(*xy)[0].is_number() || !(*xy)[1].is_number()) {
      fail(what + " is not a pair of numbers");
      return {};
    }
    engine::Vector2 p{(*xy)[0].get_real(0), (*xy)[1].get_real(0)};
    // NaN has to stop here: ordered comparisons with it are false, so it would slip through the
    // range test on `end.size`.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) fail(what + " is not finite");
    return p;
  }
  // `max` itself is allowed, and so is an empty list. The result is null after a failure, which
  // keeps the callers' loops from running.
  const engine::VariantArray* list(const engine::Variant* value, const std::string& what, std::size_t max) {
    if (!ok() || !value) return nullptr;
    const engine::VariantArray* items = value->array_ptr();
    if (!items) fail(what + " is not a list");
    else if (items->size() > max) fail(what + " has more than " + std::to_string(max) + " entries");
    return ok() ? items : nullptr;
  }
  // 3.0 is taken as 3 while 2.5 is refused; `low` and `high` are both allowed.
  std::int64_t whole(const engine::Variant* value, const std::string& what, std::int64_t low, std::int64_t high) {
    if (!ok() || !value) return 0;
    if (!value->is_number() || value->get_real(0) != std::floor(value->get_real(0))) {
      fail(what + " is not a whole number");
      return 0;
    }
    const std::int64_t n = value->get_int(0);
    if (n < low || n > high) fail(what + " is out of range");
    return n;
  }
  // Later reasons are dropped, so a bad "path[3]" is what gets reported even if "slots" is missing
  // too.
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

 private:
  const engine::Dictionary& root_;
  std::string error_;
};

void read_gate(Reader& in, const engine::Variant& entry, const std::string& what, GateLayout& gate) {
  const engine::Dictionary* fields = entry.dictionary_ptr();
  if (!fields) return in.fail(what + " is not an object");
  gate.position = in.point(in.field(*fields, "position", what + "."), what + ".position");
  gate.level = in.whole(in.field(*fields, "level", what + "."), what + ".level", 1, INT64_MAX);
  gate.health = in.whole(in.field(*fields, "health", what + "."), what + ".health", 1, kMaxGateHealth);
  const engine::Variant* flip = in.field(*fields, "flip_h", what + ".");
  // `ok()` also proves that `flip` is not null, since a missing field has already failed.
  if (in.ok() && !flip->is_bool()) in.fail(what + ".flip_h is not true or false");
  if (in.ok()) gate.flip_h = flip->as_bool();
}

void read_variant(Reader& in, const engine::Variant& entry, const std::string& what, VariantLayout& look) {
  const engine::Dictionary* fields = entry.dictionary_ptr();
  if (!fields) return in.fail(what + " is not an object");
  const engine::Variant* ground = in.field(*fields, "ground", what + ".");
  engine::Rgba8 colour;
  if (in.ok() && (!ground->is_string() || !engine::parse_hex_color(ground->as_string(), colour)))
    return in.fail(what + ".ground is not a colour");
  if (in.ok()) look.ground = engine::Color::rgb8(colour.r, colour.g, colour.b, colour.a);
  const engine::VariantArray* decor = in.list(in.field(*fields, "decor", what + "."), what + ".decor", kMaxDecor);
  for (std::size_t i = 0; decor && in.ok() && i < decor->size(); ++i) {
    const std::string item = what + ".decor[" + std::to_string(i) + "]";
    const engine::Dictionary* piece = (*decor)[i].dictionary_ptr();
    if (!piece) return in.fail(item + " is not an object");
    const engine::Variant* kind = in.field(*piece, "kind", item + ".");
    // The length is counted in bytes, 1 to 32. The name is not compared with any list of kinds
    // here, so a misspelt one passes.
    if (in.ok() && (!kind->is_string() || kind->as_string().empty() || kind->as_string().size() > 32))
      return in.fail(item + ".kind is not a short name");
    DecorLayout out;
    if (in.ok()) out.kind = kind->as_string();
    out.position = in.point(in.field(*piece, "position", item + "."), item + ".position");
    // A piece whose position failed is added too, but the recorded error makes `parse_map_layout`
    // drop the whole map.
    look.decor.push_back(std::move(out));
  }
}

}  // namespace

engine::ParseResult<MapLayout> parse_map_layout(std::string_view json_text) {
  // `parsed` must live until the function ends: `root`, the reader and the list pointers below all
  // refer into it.
  engine::ParseResult<engine::Variant> parsed = engine::parse_json(json_text);
  if (!parsed) return engine::ParseResult<MapLayout>::fail("not JSON: " + parsed.error);
  const engine::Dictionary* root = parsed.value->dictionary_ptr();
  if (!root) return engine::ParseResult<MapLayout>::fail("the map is not an object");

  Reader in(*root);
  MapLayout map;
  const engine::VariantArray* path = in.list(in.field("path"), "path", kMaxPathPoints);
  // `list` checks the upper limit alone, and a single point makes no line to walk.
  if (path && path->size() < 2) in.fail("path has fewer than two points");
  for (std::size_t i = 0; path && in.ok() && i < path->size(); ++i)
    map.path.push_back(in.point(&(*path)[i], "path[" + std::to_string(i) + "]"));

  const engine::VariantArray* slots = in.list(in.field("slots"), "slots", MapLayout::kSlots);
  // `list` has already refused too many entries, so this catches too few. `variants` is held to
  // its exact count in the same way.
  if (slots && slots->size() != MapLayout::kSlots) in.fail("slots does not hold six points");
  for (std::size_t i = 0; slots && in.ok() && i < MapLayout::kSlots; ++i)
    map.slots[i] = in.point(&(*slots)[i], "slots[" + std::to_string(i) + "]");
  map.boss = in.point(in.field("boss"), "boss");

  if (const engine::Variant* end = in.field("end"); end && in.ok()) {
    const engine::Dictionary* fields = end->dictionary_ptr();
    if (!fields) {
      in.fail("end is not an object");
    } else {
      const engine::Vector2 centre = in.point(in.field(*fields, "position", "end."), "end.position");
      const engine::Vector2 size = in.pair(in.field(*fields, "size", "end."), "end.size");
      if (in.ok() && (size.x <= 0 || size.y <= 0 || size.x > kPlayArea.size.x || size.y > kPlayArea.size.y))
        in.fail("end.size is out of range");
      // The file gives the centre, the rectangle starts at its corner: centre [500, 300] with size
      // [100, 40] starts at (450, 280). The play area test covers the centre, so the rectangle may
      // reach past the edge.
      map.end = {centre - size / 2, size};
    }
  }

  // Chests and gates may be empty lists, but their keys must be present.
  const engine::VariantArray* chests = in.list(in.field("gold_chests"), "gold_chests", kMaxChests);
  for (std::size_t i = 0; chests && in.ok() && i < chests->size(); ++i)
    map.gold_chests.push_back(in.point(&(*chests)[i], "gold_chests[" + std::to_string(i) + "]"));
  const engine::VariantArray* gates = in.list(in.field("gates"), "gates", kMaxGates);
  for (std::size_t i = 0; gates && in.ok() && i < gates->size(); ++i) {
    GateLayout gate;
    read_gate(in, (*gates)[i], "gates[" + std::to_string(i) + "]", gate);
    map.gates.push_back(gate);
  }
  map.counter = in.point(in.field("counter"), "counter");

  const engine::VariantArray* variants = in.list(in.field("variants"), "variants", MapLayout::kVariants);
  if (variants && variants->size() != MapLayout::kVariants) in.fail("variants does not hold nine looks");
  for (std::size_t i = 0; variants && in.ok() && i < MapLayout::kVariants; ++i)
    read_variant(in, (*variants)[i], "variants[" + std::to_string(i) + "]", map.variants[i]);

  // A partly filled map is dropped here, so callers get a complete layout or an error.
  if (!in.ok()) return engine::ParseResult<MapLayout>::fail(in.error());
  return engine::ParseResult<MapLayout>::ok(std::move(map));
}

engine::ParseResult<MapLayout> load_map_layout(const std::filesystem::path& file) {
  std::error_code error;
  // The `error_code` form reports a missing file without throwing. The size is tested before
  // reading, so that an oversized file is not loaded into memory.
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error) return engine::ParseResult<MapLayout>::fail(file.string() + ": cannot be read");
  if (bytes > kMaxFileBytes) return engine::ParseResult<MapLayout>::fail(file.string() + ": too large");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened leaves `in` failed without end-of-file, which is the state
  // tested here.
  if (!in && !in.eof()) return engine::ParseResult<MapLayout>::fail(file.string() + ": cannot be read");
  engine::ParseResult<MapLayout> map = parse_map_layout(text.str());
  if (!map) map.error = file.string() + ": " + map.error;
  return map;
}

// "Scenes/Levels/level_1_3" with "assets" gives "assets/maps/level_1_3.json". The folders before
// the last slash are ignored, so two scenes with the same last name would share one file.
std::filesystem::path map_file(const std::filesystem::path& assets_dir, std::string_view scene_path) {
  const std::size_t slash = scene_path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? scene_path : scene_path.substr(slash + 1);
  return assets_dir / "maps" / (std::string(name) + ".json");
}

}  // namespace game
