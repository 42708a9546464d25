/*
 * Splits a query string into decoded names and values, and looks up a request's parameters and
 * headers, giving "" for absent ones.
 */
#include "backend/http_message.h"

namespace backend {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A malformed escape stays as it stands.
std::string decode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string Request::param(const std::string& name) const {
  const auto it = params.find(name);
  return it == params.end() ? std::string() : it->second;
}

std::string Request::header(const std::string& lower_case_name) const {
  // Names are compared exactly, so a name with capitals would miss the lower-case keys.
  const auto it = headers.find(lower_case_name);
  return it == headers.end() ? std::string() : it->second;
}

std::multimap<std::string, std::string> parse_query(const std::string& query) {
  std::multimap<std::string, std::string> params;
  std::size_t start = 0;
  // After a trailing "&" start equals the size; the empty pair is skipped and the next step ends
  // the loop.
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    if (!pair.empty()) {
      // Splitting comes before decoding, so an escaped "&" or "=" stays inside its value. "a=b=c"
      // gives "a" the value "b=c".
      const auto equals = pair.find('=');
      params.emplace(decode(pair.substr(0, equals)),
                     equals == std::string::npos ? std::string() : decode(pair.substr(equals + 1)));
    }
    start = end + 1;
  }
  return params;
}

}  // namespace backend
