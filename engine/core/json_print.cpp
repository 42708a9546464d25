// The JSON printer.

#include <charconv>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

void append_int(std::string& out, std::int64_t i) {
  // The longest value, the lowest 64-bit integer, takes 20 characters, so the conversion cannot
  // run out of room and `ec` needs no check.
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, i);
  out.append(buffer, end);
}

// Shortest text that reads back to the same double; a whole value keeps a decimal point.
void append_real(std::string& out, double d) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  out += text;
  // 3.0 converts to "3" and gains ".0", while 2.5 and 1e+22 already show they are real. "inf" and
  // "nan" are left alone.
  if (std::isfinite(d) && text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Appends `s` quoted and escaped. Valid multi-byte text passes through unescaped, so the output is
// UTF-8, not plain ASCII.
void append_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t i = 0;
  while (i < s.size()) {
    // Copy the run of bytes that print as they are in one go.
    std::size_t start = i;
    while (i < s.size()) {
      auto c = static_cast<unsigned char>(s[i]);
      if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
      ++i;
    }
    out.append(s.data() + start, i - start);
    if (i == s.size()) break;
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      std::size_t length = utf8_sequence_length(reinterpret_cast<const unsigned char*>(s.data() + i), s.size() - i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
        // Moves on by one byte only, so valid text right after a bad byte survives; two bad bytes
        // give two replacement characters.
        ++i;
      } else {
        out.append(s.data() + i, length);
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:  // the other control characters
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    ++i;
  }
  out += '"';
}

// Builds the text in `out_` by walking the value recursively. `level` is the nesting depth of the
// value being printed and matters only for indentation.
class JsonPrinter {
 public:
  explicit JsonPrinter(int indent) : indent_(indent) {}

  void print(const Variant& value, int level) {
    switch (value.type()) {
      case Variant::Type::Null: out_ += "null"; break;
      case Variant::Type::Bool: out_ += value.as_bool() ? "true" : "false"; break;
      case Variant::Type::Int: append_int(out_, value.as_int()); break;
      case Variant::Type::Real:
        if (std::isfinite(value.as_real())) {
          append_real(out_, value.as_real());
        } else {
          out_ += "null";
        }
        break;
      case Variant::Type::String: append_string(out_, value.as_string()); break;
      case Variant::Type::Array: print_array(value.as_array(), level); break;
      case Variant::Type::Dictionary: print_dictionary(value.as_dictionary(), level); break;
    }
  }

  // Moves the text out, so call it once, after printing.
  std::string take() { return std::move(out_); }

 private:
  void print_array(const VariantArray& array, int level) {
    if (array.empty()) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
      if (i > 0) out_ += ',';
      // Entries sit one level deeper than their brackets: with indent 2, [1,2] prints as "[", "
      // 1,", "  2" and "]" on four lines.
      new_line(level + 1);
      print(array[i], level + 1);
    }
    new_line(level);
    out_ += ']';
  }

  void print_dictionary(const Dictionary& dict, int level) {
    if (dict.empty()) {
      out_ += "{}";
      return;
    }
    out_ += '{';
    bool first = true;
    for (const auto& [key, value] : dict) {
      if (!first) out_ += ',';
      first = false;
      new_line(level + 1);
      print_key(key);
      out_ += indent_ < 0 ? ":" : ": ";
      print(value, level + 1);
    }
    new_line(level);
    out_ += '}';
  }

  void print_key(const Variant& key) {
    if (key.is_string()) {
      append_string(out_, key.as_string());
      return;
    }
    std::string text;
    if (key.is_real()) {
      // Goes around print(), which would turn a NaN or infinite key into null.
      append_real(text, key.as_real());  // keeps "nan" and "inf" as key text
    } else {
      // Printed compactly whatever the indent, then quoted as a string below, so an array key
      // [1,2] becomes "[1,2]".
      text = print_json(key);
    }
    append_string(out_, text);
  }

  void new_line(int level) {
    // Compact mode must leave before the cast below, where a negative indent would become a huge
    // count. An indent of 0 still breaks lines, without spaces.
    if (indent_ < 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(level) * static_cast<std::size_t>(indent_), ' ');
  }

  int indent_;
  std::string out_;
};

}  // namespace

std::string print_json(const Variant& value, int indent) {
  JsonPrinter printer(indent);
  printer.print(value, 0);
  return printer.take();
}

}  // namespace engine
