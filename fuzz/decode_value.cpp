// Any bytes either decode or give an error; what decodes encodes back to the same bytes, and its
// JSON text (where keys turn into text) is always readable.

#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/value_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::ParseResult<engine::Variant> decoded = engine::decode_value(bytes);
  if (!decoded) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  if (engine::encode_value(*decoded.value).value != bytes) std::abort();
  if (!engine::parse_json(engine::print_json(*decoded.value))) std::abort();
  return 0;
}
