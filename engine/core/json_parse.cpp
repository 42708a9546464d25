// The JSON reader: a recursive descent over the text with bounded depth and value count.

#include <array>
#include <charconv>
#include <cstring>

#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

// Reads one document from a view of the text, moving `pos_` forward as it goes. Each read_ method
// starts at the first character of its item and, on success, leaves `pos_` just past it. On
// failure it returns false with `error_` set, the callers pass the false straight up, and
// read_document turns it into a result. A reader serves one text, since its position and counters
// are not reset.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  ParseResult<Variant> read_document() {
    Variant value;
    skip_space();
    if (!read_value(value, 0)) return fail();
    skip_space();
    if (pos_ != text_.size()) {
      error_ = "unexpected text after the value";
      return fail();
    }
    return ParseResult<Variant>::ok(std::move(value));
  }

 private:
  ParseResult<Variant> fail() const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return ParseResult<Variant>::fail("JSON: " + error_ + " at line " + std::to_string(line) + ", column " +
                                      std::to_string(column));
  }

  // Returns false so that a caller can record the message and leave in one statement.
  bool error(const char* what) {
    error_ = what;
    return false;
  }

  bool at_end() const { return pos_ >= text_.size(); }
  // The '\0' at the end matches no character the grammar expects, so callers can test peek()
  // without a bounds check. A real zero byte in the text looks the same; at_end() tells them
  // apart.
  char peek() const { return at_end() ? '\0' : text_[pos_]; }

  void skip_space() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
  }

  // `depth` is the number of containers around this value: 0 for the document's own value, so an
  // outermost array is read at depth 1. White space must already be skipped.
  bool read_value(Variant& out, int depth) {
    // Containers and plain values both count; object keys do not.
    if (++values_ > kJsonMaxValues) return error("too many values");
    if (at_end()) return error("unexpected end of input");
    switch (peek()) {
      case '{': return read_object(out, depth + 1);
      case '[': return read_array(out, depth + 1);
      case '"': {
        std::string s;
        if (!read_string(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't': return read_literal("true", true, out);
      case 'f': return read_literal("false", false, out);
      case 'n': return read_literal("null", nullptr, out);
      // Anything else is tried as a number, so a stray character is reported by read_number as
      // "unexpected character".
      default: return read_number(out);
    }
  }

  bool read_literal(std::string_view word, Variant value, Variant& out) {
    // substr shortens itself at the end of the text, so a cut-off "tru" simply compares unequal.
    if (text_.substr(pos_, word.size()) != word) return error("invalid literal");
    pos_ += word.size();
    out = std::move(value);
    return true;
  }

  bool read_object(Variant& out, int depth) {
    // This test must come before `last_size_` is indexed: the array ends at kJsonMaxDepth. 128
    // nested containers pass, the 129th fails.
    if (depth > kJsonMaxDepth) return error("nesting too deep");
    ++pos_;  // '{'
    Dictionary dict;
    dict.reserve(last_size_[depth]);
    skip_space();
    if (peek() == '}') {
      ++pos_;
      last_size_[depth] = 0;
      out = std::move(dict);
      return true;
    }
    while (true) {
      // Also reached after a comma, so {"a":1,} fails here: a comma must be followed by another
      // key.
      if (peek() != '"') return error("expected a text key");
      std::string key;
      if (!read_string(key)) return false;
      skip_space();
      if (peek() != ':') return error("expected ':'");
      ++pos_;
      skip_space();
      // Read straight into the entry; a repeated key keeps its place and takes the new value.
      if (!read_value(dict[Variant(std::move(key))], depth)) return false;
      // The entry's reference was valid throughout the nested read, because nested containers are
      // built in their own variables and `dict` gains no entry until the next key.
      // {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
      skip_space();
      if (peek() == ',') {
        ++pos_;
        skip_space();
      } else if (peek() == '}') {
        ++pos_;
        last_size_[depth] = dict.size();
        out = std::move(dict);
        return true;
      } else {
        return error(at_end() ? "unexpected end of input" : "expected ',' or '}'");
      }
    }
  }

  bool read_array(Variant& out, int depth) {
    if (depth > kJsonMaxDepth) return error("nesting too deep");
    ++pos_;  // '['
    VariantArray array;
    array.reserve(last_size_[depth]);
    skip_space();
    if (peek() == ']') {
      ++pos_;
      last_size_[depth] = 0;
      out = std::move(array);
      return true;
    }
    while (true) {
      // The element is added first and filled in place, which is sound because this array does not
      // grow during the nested read. After a trailing comma, as in [1,], read_value meets the ']'
      // and fails.
      array.emplace_back();
      if (!read_value(array.back(), depth)) return false;
      skip_space();
      if (peek() == ',') {
        ++pos_;
        skip_space();
      } else if (peek() == ']') {
        ++pos_;
        last_size_[depth] = array.size();
        out = std::move(array);
        return true;
      } else {
        return error(at_end() ? "unexpected end of input" : "expected ',' or ']'");
      }
    }
  }

  // Reads exactly four hex digits, either case, shifting earlier ones up: "00e9" gives 0xE9.
  bool read_hex4(std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_end()) return error("unexpected end of input");
      char c = text_[pos_++];
      out <<= 4;
      if (c >= '0' && c <= '9') {
        out |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        out |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        out |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return error("invalid \\u escape");
      }
    }
    return true;
  }

  // Called with `pos_` just past the 'u'. Code points above U+FFFF arrive as two escapes, a high
  // surrogate and then a low one; either half alone is an error, since a surrogate has no valid
  // UTF-8 form.
  bool read_unicode_escape(std::string& out) {
    std::uint32_t cp;
    if (!read_hex4(cp)) return false;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return error("lone low surrogate in \\u escape");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      std::uint32_t low;
      if (text_.substr(pos_, 2) != "\\u") return error("lone high surrogate in \\u escape");
      pos_ += 2;
      if (!read_hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return error("lone high surrogate in \\u escape");
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(out, cp);
    return true;
  }

  bool read_escape(std::string& out) {
    if (at_end()) return error("unexpected end of input");
    char c = text_[pos_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': return read_unicode_escape(out);
      // Step back so that the error position is the offending letter, not the one after it.
      default: --pos_; return error("invalid escape");
    }
  }

  // Appends the decoded text to `out`, alternating between runs of plain ASCII and single special
  // items: an escape, a multi-byte sequence or the closing quote.
  bool read_string(std::string& out) {
    ++pos_;  // opening quote
    while (true) {
      // Copy the run of plain bytes in one go.
      std::size_t start = pos_;
      while (!at_end()) {
        auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++pos_;
      }
      out.append(text_.data() + start, pos_ - start);
      if (at_end()) return error("unterminated string");
      auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        ++pos_;
        if (!read_escape(out)) return false;
      } else if (c < 0x20) {
        return error("control character in string");
      } else {
        auto p = reinterpret_cast<const unsigned char*>(text_.data() + pos_);
        // Given the bytes left, so a sequence cut off by the end of the text is not read past it;
        // a length of 0 means invalid.
        std::size_t length = utf8_sequence_length(p, text_.size() - pos_);
        if (length == 0) return error("invalid UTF-8 in string");
        out.append(text_.data() + pos_, length);
        pos_ += length;
      }
    }
  }

  // Tells whether there was at least one digit, which is what the number form demands after a '.'
  // or an exponent.
  bool skip_digits() {
    std::size_t start = pos_;
    while (peek() >= '0' && peek() <= '9') ++pos_;
    return pos_ > start;
  }

  // Whole numbers of up to 15 digits are below 2^53, so their double is exact and needs no
  // general conversion.
  static constexpr std::size_t kExactDigits = 15;

  // Checks the strict JSON number form, then converts it.
  bool read_number(Variant& out) {
    std::size_t start = pos_;
    const bool negative = peek() == '-';
    if (negative) ++pos_;
    // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
    // rejects the 1 as unexpected.
    if (peek() == '0') {
      ++pos_;
    } else if (!skip_digits()) {
      return error("unexpected character");
    }
    const std::size_t whole_end = pos_;
    bool whole = true;
    if (peek() == '.') {
      ++pos_;
      whole = false;
      if (!skip_digits()) return error("invalid number");
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      whole = false;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!skip_digits()) return error("invalid number");
    }
    const std::size_t digits_start = start + (negative ? 1 : 0);
    if (whole && whole_end - digits_start <= kExactDigits) {
      std::int64_t magnitude = 0;
      for (std::size_t i = digits_start; i < whole_end; ++i) magnitude = magnitude * 10 + (text_[i] - '0');
      const auto value = static_cast<double>(magnitude);
      // The sign is applied to the double, not the integer, so "-0" keeps its negative zero.
      out = negative ? -value : value;
      return true;
    }
    double value = 0;
    // Takes the fractions, exponents and longer whole numbers. The form was checked above, so what
    // remains to fail is the range, as with 1e999.
    auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, value);
    if (ec != std::errc() || end != text_.data() + pos_) {
      // Back to the first character, so the error points at the number rather than behind it.
      pos_ = start;
      return error("number out of range");
    }
    out = value;
    return true;
  }

  std::string_view text_;
  // Entries of the last object or array closed at each depth: siblings in a list of records tend
  // to be alike, so the next one reserves as much. Each reservation is at most the size of one
  // earlier container, so the memory stays within twice what the document holds.
  std::array<std::size_t, kJsonMaxDepth + 1> last_size_{};
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

// The size is checked before any reading. The text is only viewed and must stay alive during the
// call; the result holds its own copies of the strings.
ParseResult<Variant> parse_json(std::string_view text) {
  if (text.size() > kJsonMaxInputBytes) return ParseResult<Variant>::fail("JSON: document too large");
  return JsonReader(text).read_document();
}

}  // namespace engine
