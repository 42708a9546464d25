// Any bytes either decode or give an error; what decodes encodes back to the same bytes (a file of
// the older, unchecked version to today's form, which then reads back to itself), and its JSON text
// (where keys turn into text) is always readable.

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
  engine::ParseResult<std::string> encoded = engine::encode_value(*decoded.value);
  if (!encoded) std::abort();
  const bool todays_form = bytes.size() > 3 && bytes[3] == '\x02';
  if (todays_form && *encoded.value != bytes) std::abort();
  engine::ParseResult<engine::Variant> again = engine::decode_value(*encoded.value);
  if (!again || engine::encode_value(*again.value).value != *encoded.value) std::abort();
  if (!engine::parse_json(engine::print_json(*decoded.value))) std::abort();
  return 0;
}
