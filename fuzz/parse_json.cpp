// Any text either parses or gives an error; what parses prints back to the same value.

#include <cstdlib>

#include "engine/core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ParseResult<engine::Variant> first = engine::parse_json(text);
  if (!first) {
    if (first.error.empty()) std::abort();
    return 0;
  }
  for (int indent : {-1, 2}) {
    engine::ParseResult<engine::Variant> again = engine::parse_json(engine::print_json(*first.value, indent));
    if (!again || !(*again.value == *first.value)) std::abort();
  }
  return 0;
}
