#include "engine/core/value_file.h"

namespace engine {

std::string encode_value(const Variant&) { return {}; }

ParseResult<Variant> decode_value(std::string_view) { return ParseResult<Variant>::fail("value reader not built yet"); }

}  // namespace engine
