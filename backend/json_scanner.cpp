/*
 * A pull scanner driven by a small state machine. Each call to next() skips white space, looks at
 * what the grammar allows at this point, and hands over to a function that consumes one token and
 * sets what may follow. The stack of open containers decides whether a finished value is followed
 * by a comma or by the end of the text. Keys, texts and numbers are left as views of the input, so
 * the input must outlive the scanner and those views. A failure is final.
 */
#include "backend/json_scanner.h"

#include <cmath>
#include <cstdlib>

#include "backend/json_input.h"

namespace backend {
namespace {

// A number this long, or with an exponent, may lie beyond the largest real; shorter ones never do.
constexpr std::size_t kLongestSureNumber = 300;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The four hex digits at the start of `text` as a code unit; -1 when they are not there.
long hex4(std::string_view text) {
  if (text.size() < 4) return -1;
  long code = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = text[i];
    const int digit = is_digit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

bool is_high_surrogate(long code) { return code >= 0xd800 && code <= 0xdbff; }
bool is_low_surrogate(long code) { return code >= 0xdc00 && code <= 0xdfff; }

}  // namespace

JsonScanner::JsonScanner(std::string_view text, std::size_t max_depth) : text_(text), max_depth_(max_depth) {}

// Commas and colons are consumed on the way and never reported as tokens.
JsonScanner::Token JsonScanner::next() {
  if (expect_ == Expect::failed) return Token::error;
  skip_space();
  // Once the outermost value is complete, anything but white space after it is an error.
  if (expect_ == Expect::nothing) return at_ == text_.size() ? Token::end : fail();
  if (at_ == text_.size()) return fail();  // cut short
  const char c = text_[at_];
  switch (expect_) {
    case Expect::value: return value();
    case Expect::first_value_or_end: return c == ']' ? close('[', Token::end_array) : value();
    case Expect::first_key_or_end: return c == '}' ? close('{', Token::end_object) : key();
    case Expect::key: return key();
    case Expect::comma_or_end:
      if (c == ',') {
        ++at_;
        // Expects a key or value proper, not the variants that also accept a closing bracket, so
        // [1,] and {"a":1,} are refused. The call below goes one level deep at most, since the
        // state is no longer comma_or_end.
        expect_ = open_.back() == '{' ? Expect::key : Expect::value;
        return next();
      }
      if (c == '}') return close('{', Token::end_object);
      if (c == ']') return close('[', Token::end_array);
      return fail();
    case Expect::nothing:
    case Expect::failed: break;
  }
  return fail();
}

JsonScanner::Token JsonScanner::value() {
  switch (text_[at_]) {
    case '{': return open('{', Token::begin_object);
    case '[': return open('[', Token::begin_array);
    case '"': return string() ? after_value(Token::text) : fail();
    case 't': return literal("true", Token::true_);
    case 'f': return literal("false", Token::false_);
    case 'n': return literal("null", Token::null);
    default: return text_[at_] == '-' || is_digit(text_[at_]) ? number() : fail();
  }
}

// Consumes the colon as well, so the next token is the key's value. raw() still shows the key, as
// skipping space and the colon leaves it alone.
JsonScanner::Token JsonScanner::key() {
  if (text_[at_] != '"' || !string()) return fail();
  skip_space();
  if (at_ == text_.size() || text_[at_] != ':') return fail();
  ++at_;
  expect_ = Expect::value;
  return Token::key;
}

JsonScanner::Token JsonScanner::open(char container, Token token) {
  // Checked before the push, so exactly max_depth containers may be open; the flag lets the caller
  // tell this refusal from malformed text.
  if (open_.size() >= max_depth_) {
    too_deep_ = true;
    return fail();
  }
  open_.push_back(container);
  ++at_;
  expect_ = container == '{' ? Expect::first_key_or_end : Expect::first_value_or_end;
  return token;
}

JsonScanner::Token JsonScanner::close(char container, Token token) {
  // The kinds have to match: in [1} the brace finds '[' on top and fails.
  if (open_.empty() || open_.back() != container) return fail();
  open_.pop_back();
  ++at_;
  return after_value(token);
}

// A closed container counts as a value too, so scalars and closing brackets share this step.
JsonScanner::Token JsonScanner::after_value(Token token) {
  expect_ = open_.empty() ? Expect::nothing : Expect::comma_or_end;
  return token;
}

JsonScanner::Token JsonScanner::literal(std::string_view word, Token token) {
  // substr stops at the end of the text, so a cut-off "tru" simply doesn't match. For "truex" the
  // token is returned and the x fails the next call.
  if (text_.substr(at_, word.size()) != word) return fail();
  at_ += word.size();
  return after_value(token);
}

// Starts on the opening quote and ends past the closing one. It checks escapes without decoding
// them, and raw_ is set just when the closing quote is found.
bool JsonScanner::string() {
  const std::size_t start = ++at_;
  escaped_ = false;
  while (at_ < text_.size()) {
    const auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      raw_ = text_.substr(start, at_ - start);
      ++at_;
      return true;
    }
    if (c < 0x20) return false;
    if (c >= 0x80) {
      const std::size_t length = utf8_sequence_length(text_.substr(at_));
      if (length == 0) return false;
      at_ += length;
      continue;
    }
    ++at_;
    if (c != '\\') continue;
    escaped_ = true;
    if (at_ == text_.size()) return false;
    const char e = text_[at_++];
    if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') continue;
    if (e != 'u') return false;
    const long code = hex4(text_.substr(at_));
    // A low surrogate is accepted solely as the second half of a pair, so meeting one here is an
    // error.
    if (code < 0 || is_low_surrogate(code)) return false;
    at_ += 4;
    if (!is_high_surrogate(code)) continue;
    // A high surrogate stands only before a low one.
    if (text_.substr(at_, 2) != "\\u" || !is_low_surrogate(hex4(text_.substr(at_ + 2)))) return false;
    at_ += 6;
  }
  return false;
}

JsonScanner::Token JsonScanner::number() {
  const std::size_t start = at_;
  const auto digits = [&] {
    const std::size_t first = at_;
    while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
    return at_ > first;
  };
  if (text_[at_] == '-') ++at_;
  // A leading zero ends the integer part, so 01 yields the number 0 and the 1 fails the next call.
  if (at_ < text_.size() && text_[at_] == '0') {
    ++at_;
  } else if (!digits()) {
    return fail();
  }
  if (at_ < text_.size() && text_[at_] == '.') {
    ++at_;
    if (!digits()) return fail();
  }
  bool exponent = false;
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    exponent = true;
    ++at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    if (!digits()) return fail();
  }
  // strtod needs a terminated string, so the check below copies the number, but just for the long
  // or exponent forms. 1e400 reads as infinity and fails; 1e-400 passes.
  raw_ = text_.substr(start, at_ - start);
  // A number beyond the largest real is refused, as the parser refuses it; one too small to hold is 0.
  if ((exponent || raw_.size() > kLongestSureNumber) && std::isinf(std::strtod(std::string(raw_).c_str(), nullptr))) {
    return fail();
  }
  return after_value(Token::number);
}

JsonScanner::Token JsonScanner::fail() {
  expect_ = Expect::failed;
  return Token::error;
}

void JsonScanner::skip_space() {
  while (at_ < text_.size()) {
    const char c = text_[at_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++at_;
  }
}

// Escapes are rare in what players send: the parser decodes them.
std::string unescaped(std::string_view raw) {
  // The raw characters are put back between quotes to form a JSON text. Parsing throws on bad
  // input, so pass only what the scanner has accepted.
  return Json::parse("\"" + std::string(raw) + "\"").get<std::string>();
}

}  // namespace backend
