#include "backend/document_reader.h"

#include <cmath>
#include <vector>

#include "backend/json_capture.h"

namespace backend {
namespace {

// Whole numbers beyond this lose precision as reals; no level or score comes near it.
constexpr double kLargestWhole = 9007199254740992.0;

// What the next value in the text fills.
enum class Slot {
  none,
  body,
  player_name,
  is_blocked,
  pvp_score,
  level_record,
  reborn_record,
  raid_record,
  level,
  sublevel,
  reborn,
  raid_score
};

// What an open object or array is.
enum class Container { other, root, body, level_record, reborn_record, raid_record };

class SummaryReader : public nlohmann::json_sax<Json> {
 public:
  DocumentSummary summary;
  OrderedJson ranked = OrderedJson::object();  // the body's keys a leaderboard row carries
  std::string error;
  bool body_seen = false;

  bool key(string_t& name) override {
    slot_ = Slot::none;
    if (capture_.active()) capture_.key(name);
    switch (open_.back()) {
      case Container::root:
        if (name == "data") {
          if (body_seen) return fail("the document holds \"data\" twice");
          body_seen = true;
          slot_ = Slot::body;
        }
        break;
      case Container::body:
        if (is_ranked_key(name)) ranked_key_ = name;
        slot_ = name == "player_name"   ? Slot::player_name
                : name == "is_blocked"  ? Slot::is_blocked
                : name == "pvpScore"    ? Slot::pvp_score
                : name == "level"       ? Slot::level_record
                : name == "reborn"      ? Slot::reborn_record
                : name == "dragon_raid" ? Slot::raid_record
                                        : Slot::none;
        break;
      case Container::level_record:
        slot_ = name == "level" ? Slot::level : name == "sublevel" ? Slot::sublevel : Slot::none;
        break;
      case Container::reborn_record: slot_ = name == "quantity" ? Slot::reborn : Slot::none; break;
      case Container::raid_record: slot_ = name == "high_score" ? Slot::raid_score : Slot::none; break;
      case Container::other: break;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    if (!room_to_open()) return false;
    if (open_.empty()) {
      open_.push_back(Container::root);
      return true;
    }
    capture_open(OrderedJson::object());
    const Slot slot = take();
    switch (slot) {
      case Slot::none: open_.push_back(Container::other); return true;
      case Slot::body: open_.push_back(Container::body); return true;
      case Slot::level_record: open_.push_back(Container::level_record); return true;
      case Slot::reborn_record: open_.push_back(Container::reborn_record); return true;
      case Slot::raid_record: open_.push_back(Container::raid_record); return true;
      default: return wrong_type(slot);
    }
  }

  bool start_array(std::size_t) override {
    if (!room_to_open() || !inside_document()) return false;
    capture_open(OrderedJson::array());
    const Slot slot = take();
    if (slot != Slot::none) return wrong_type(slot);
    open_.push_back(Container::other);
    return true;
  }

  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool null() override {
    if (!inside_document()) return false;
    capture_value(nullptr);
    const Slot slot = take();
    return slot == Slot::body ? wrong_type(slot) : true;  // a null key of the body counts as absent
  }

  bool boolean(bool value) override {
    if (!inside_document()) return false;
    capture_value(value);
    const Slot slot = take();
    if (slot == Slot::is_blocked) {
      summary.is_blocked = value;
      return true;
    }
    return slot == Slot::none || wrong_type(slot);
  }

  bool number_integer(number_integer_t value) override {
    capture_value(value);
    return number(static_cast<double>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    capture_value(value);
    return number(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override {
    capture_value(value);
    return number(value);
  }

  bool string(string_t& value) override {
    if (!inside_document()) return false;
    capture_value(value);
    const Slot slot = take();
    if (slot == Slot::player_name) {
      summary.player_name = value;
      return true;
    }
    return slot == Slot::none || wrong_type(slot);
  }

  bool binary(binary_t&) override { return fail("the body is not valid JSON"); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    if (error.empty()) error = "the body is not valid JSON";
    return false;
  }

 private:
  Slot take() {
    const Slot slot = slot_;
    slot_ = Slot::none;
    return slot;
  }

  bool number(double value) {
    if (!inside_document()) return false;
    const Slot slot = take();
    if (slot == Slot::none) return true;
    if (!std::isfinite(value) || std::fabs(value) > kLargestWhole) return fail("a level or score is out of range");
    const auto whole = static_cast<std::int64_t>(value);
    switch (slot) {
      case Slot::pvp_score: summary.pvp_score = value; return true;
      case Slot::raid_score: summary.dragon_score = value; return true;
      case Slot::level: summary.level = whole; return true;
      case Slot::sublevel: summary.sublevel = whole; return true;
      case Slot::reborn: summary.reborn = whole; return true;
      default: return wrong_type(slot);
    }
  }

  bool room_to_open() {
    return open_.size() < static_cast<std::size_t>(kMaxJsonDepth) || fail("the body is nested too deeply");
  }

  // Values are only legal inside the root object.
  bool inside_document() { return !open_.empty() || fail("the body must be a player document {\"data\": {...}}"); }

  bool close() {
    if (capture_.active()) capture_.close();
    open_.pop_back();
    return true;
  }

  // A value of a ranked key, or inside one, is kept as it is read.
  void capture_value(OrderedJson value) {
    if (!capture_.active() && !start_capture()) return;
    capture_.value(std::move(value));
  }
  void capture_open(OrderedJson container) {
    if (!capture_.active() && !start_capture()) return;
    capture_.open(std::move(container));
  }
  bool start_capture() {
    if (ranked_key_.empty()) return false;
    capture_.begin(ranked[ranked_key_]);
    ranked_key_.clear();
    return true;
  }

  bool wrong_type(Slot slot) {
    switch (slot) {
      case Slot::body: return fail("the body must be a player document {\"data\": {...}}");
      case Slot::player_name: return fail("player_name must be text");
      case Slot::is_blocked: return fail("is_blocked must be a boolean");
      default: return fail("level, reborn, pvpScore and dragon_raid must hold numbers");
    }
  }

  bool fail(const std::string& message) {
    if (error.empty()) error = message;
    return false;
  }

  std::vector<Container> open_;
  Slot slot_ = Slot::none;
  JsonCapture capture_;
  std::string ranked_key_;  // the body's key whose value comes next, when a row carries it
};

}  // namespace

std::optional<DocumentSummary> read_document_summary(std::string_view text, std::string& error) {
  // The parser would skip a byte-order mark, but the stored text is later set inside other JSON as it stands.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    error = "the body must not start with a byte-order mark";
    return std::nullopt;
  }
  // JSON text holds no raw NUL; the parser would end the document there and leave the rest unread.
  if (text.find('\0') != std::string_view::npos) {
    error = "the body holds a NUL byte";
    return std::nullopt;
  }
  SummaryReader reader;
  const bool parsed = Json::sax_parse(text, &reader);
  if (parsed && !reader.body_seen) reader.error = "the body must be a player document {\"data\": {...}}";
  if (!parsed || !reader.error.empty()) {
    error = reader.error.empty() ? "the body is not valid JSON" : reader.error;
    return std::nullopt;
  }
  reader.summary.board_row = board_row(std::move(reader.ranked), reader.summary);
  return reader.summary;
}

}  // namespace backend
