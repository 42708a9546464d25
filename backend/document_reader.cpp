#include "backend/document_reader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "backend/json_scanner.h"

namespace backend {
namespace {

using Token = JsonScanner::Token;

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

bool is_scalar(Token token) {
  return token == Token::text || token == Token::number || token == Token::true_ || token == Token::false_ ||
         token == Token::null;
}

// A checked number's value; one too small to hold is 0, as the parser reads it.
double number_value(std::string_view raw) {
  double value = 0;
  const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
  if (error == std::errc()) return value;
  return std::strtod(std::string(raw).c_str(), nullptr);
}

// A key's or a text's value.
std::string text_value(const JsonScanner& scanner) {
  return scanner.escaped() ? unescaped(scanner.raw()) : std::string(scanner.raw());
}

// Writes the body's ranked keys as compact JSON while they are read, their texts trimmed: the board row.
class RowWriter {
 public:
  explicit RowWriter(std::size_t text_bytes) {
    row_.reserve(text_bytes);
    row_ = "{";
  }

  void key(const JsonScanner& scanner) {
    separate();
    text(scanner, std::string::npos);
    row_ += ':';
  }

  // A token of a ranked key's value; `text_bytes` bounds a text.
  void value(Token token, const JsonScanner& scanner, std::size_t text_bytes) {
    switch (token) {
      case Token::begin_object: separate(), row_ += '{'; break;
      case Token::begin_array: separate(), row_ += '['; break;
      case Token::end_object: row_ += '}'; break;
      case Token::end_array: row_ += ']'; break;
      case Token::text: separate(), text(scanner, text_bytes); break;
      case Token::number: separate(), number(scanner.raw()); break;
      case Token::true_: separate(), row_ += "true"; break;
      case Token::false_: separate(), row_ += "false"; break;
      case Token::null: separate(), row_ += "null"; break;
      default: break;
    }
  }

  std::string finish() && {
    row_ += '}';
    return std::move(row_);
  }

 private:
  // A comma goes between the members of a container: after anything but its opening or a key.
  void separate() {
    const char last = row_.back();
    if (last != '{' && last != '[' && last != ':') row_ += ',';
  }

  // A text without escapes holds nothing that printing would escape: its characters go as they are.
  void text(const JsonScanner& scanner, std::size_t bytes) {
    if (!scanner.escaped()) {
      row_ += '"';
      row_ += trimmed(scanner.raw(), bytes);
      row_ += '"';
      return;
    }
    row_ += OrderedJson(std::string(trimmed(unescaped(scanner.raw()), bytes))).dump();
  }

  // Numbers are printed as the parser's values print: whole numbers as they are written (but -0), others
  // in the shortest form that reads back the same real.
  void number(std::string_view raw) {
    if (raw.find_first_of(".eE") == std::string_view::npos) {
      std::int64_t whole = 0;
      std::uint64_t unsigned_whole = 0;
      if (std::from_chars(raw.data(), raw.data() + raw.size(), whole).ec == std::errc()) {
        row_ += whole == 0 ? "0" : raw;
        return;
      }
      if (std::from_chars(raw.data(), raw.data() + raw.size(), unsigned_whole).ec == std::errc()) {
        row_ += raw;
        return;
      }
    }
    row_ += OrderedJson(number_value(raw)).dump();
  }

  std::string row_;
};

class SummaryReader {
 public:
  explicit SummaryReader(std::string_view text) : scanner_(text, kMaxJsonDepth), row_(text.size()) {}

  std::optional<DocumentSummary> read(std::string& error) {
    for (Token token = scanner_.next(); token != Token::end; token = scanner_.next()) {
      if (token == Token::error) {
        fail(scanner_.too_deep() ? "the body is nested too deeply" : "the body is not valid JSON");
      } else if (token == Token::key) {
        key();
      } else {
        value(token);
      }
      if (!error_.empty()) {
        error = error_;
        return std::nullopt;
      }
    }
    if (!body_seen_) {
      error = "the body must be a player document {\"data\": {...}}";
      return std::nullopt;
    }
    summary_.board_row = bounded_board_row(std::move(row_).finish(), summary_);
    return std::move(summary_);
  }

 private:
  void key() {
    slot_ = Slot::none;
    if (capture_depth_ > 0) row_.key(scanner_);  // a key inside a ranked key's value
    switch (open_.back()) {
      case Container::root:
        if (key_is("data")) {
          if (body_seen_) return fail("the document holds \"data\" twice");
          body_seen_ = true;
          slot_ = Slot::body;
        }
        break;
      case Container::body: body_key(); break;
      case Container::level_record:
        slot_ = key_is("level") ? Slot::level : key_is("sublevel") ? Slot::sublevel : Slot::none;
        break;
      case Container::reborn_record: slot_ = key_is("quantity") ? Slot::reborn : Slot::none; break;
      case Container::raid_record: slot_ = key_is("high_score") ? Slot::raid_score : Slot::none; break;
      case Container::other: break;
    }
  }

  void body_key() {
    const std::string name = text_value(scanner_);
    slot_ = name == "player_name"   ? Slot::player_name
            : name == "is_blocked"  ? Slot::is_blocked
            : name == "pvpScore"    ? Slot::pvp_score
            : name == "level"       ? Slot::level_record
            : name == "reborn"      ? Slot::reborn_record
            : name == "dragon_raid" ? Slot::raid_record
                                    : Slot::none;
    if (!is_ranked_key(name)) return;
    // The value that follows, whole, goes into the row.
    row_.key(scanner_);
    capture_depth_ = scanner_.depth();
    capturing_name_ = name == "player_name";
  }

  bool key_is(std::string_view name) const {
    return scanner_.escaped() ? unescaped(scanner_.raw()) == name : scanner_.raw() == name;
  }

  void value(Token token) {
    if (open_.empty()) {
      // Only a player document's object may stand at the top.
      if (token != Token::begin_object) return fail("the body must be a player document {\"data\": {...}}");
      open_.push_back(Container::root);
      return;
    }
    if (capture_depth_ > 0) capture(token);
    if (token == Token::end_object || token == Token::end_array) {
      open_.pop_back();
      return;
    }
    const Slot slot = slot_;
    slot_ = Slot::none;
    if (is_scalar(token)) return scalar(token, slot);
    if (token == Token::begin_array) return slot == Slot::none ? open_.push_back(Container::other) : wrong_type(slot);
    switch (slot) {
      case Slot::none: return open_.push_back(Container::other);
      case Slot::body: return open_.push_back(Container::body);
      case Slot::level_record: return open_.push_back(Container::level_record);
      case Slot::reborn_record: return open_.push_back(Container::reborn_record);
      case Slot::raid_record: return open_.push_back(Container::raid_record);
      default: return wrong_type(slot);
    }
  }

  // Writes a token of a ranked key's value into the row; the capture ends with the value.
  void capture(Token token) {
    const bool the_name = capturing_name_ && scanner_.depth() == capture_depth_;
    row_.value(token, scanner_, the_name ? kMaxShownNameBytes : kMaxShownTextBytes);
    if (scanner_.depth() == capture_depth_) capture_depth_ = 0;
  }

  void scalar(Token token, Slot slot) {
    if (slot == Slot::none) return;
    switch (token) {
      case Token::null:
        if (slot == Slot::body) wrong_type(slot);  // a null key of the body counts as absent
        return;
      case Token::true_:
      case Token::false_:
        if (slot != Slot::is_blocked) return wrong_type(slot);
        summary_.is_blocked = token == Token::true_;
        return;
      case Token::text:
        if (slot != Slot::player_name) return wrong_type(slot);
        summary_.player_name = text_value(scanner_);
        return;
      default: return number(slot, number_value(scanner_.raw()));
    }
  }

  void number(Slot slot, double value) {
    if (!std::isfinite(value) || std::fabs(value) > kLargestWhole) return fail("a level or score is out of range");
    const auto whole = static_cast<std::int64_t>(value);
    switch (slot) {
      case Slot::pvp_score: summary_.pvp_score = value; return;
      case Slot::raid_score: summary_.dragon_score = value; return;
      case Slot::level: summary_.level = whole; return;
      case Slot::sublevel: summary_.sublevel = whole; return;
      case Slot::reborn: summary_.reborn = whole; return;
      default: return wrong_type(slot);
    }
  }

  void wrong_type(Slot slot) {
    switch (slot) {
      case Slot::body: return fail("the body must be a player document {\"data\": {...}}");
      case Slot::player_name: return fail("player_name must be text");
      case Slot::is_blocked: return fail("is_blocked must be a boolean");
      default: return fail("level, reborn, pvpScore and dragon_raid must hold numbers");
    }
  }

  void fail(const std::string& message) {
    if (error_.empty()) error_ = message;
  }

  JsonScanner scanner_;
  RowWriter row_;
  DocumentSummary summary_;
  std::string error_;
  bool body_seen_ = false;
  std::vector<Container> open_;
  Slot slot_ = Slot::none;
  std::size_t capture_depth_ = 0;  // the body's depth while a ranked key's value is read, else 0
  bool capturing_name_ = false;    // that key is the player's name
};

}  // namespace

std::optional<DocumentSummary> read_document_summary(std::string_view text, std::string& error) {
  // The stored text is later set inside other JSON as it stands: a byte-order mark would break it.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    error = "the body must not start with a byte-order mark";
    return std::nullopt;
  }
  // JSON text holds no raw NUL; its own message tells a client what is wrong.
  if (text.find('\0') != std::string_view::npos) {
    error = "the body holds a NUL byte";
    return std::nullopt;
  }
  return SummaryReader(text).read(error);
}

}  // namespace backend
