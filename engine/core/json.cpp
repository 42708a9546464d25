/*
 * Fixed answers for the two JSON entry points: parsing fails, printing gives "null".
 */
#include "engine/core/json.h"

namespace engine {

ParseResult<Variant> parse_json(std::string_view) { return ParseResult<Variant>::fail("JSON reader not built yet"); }

std::string print_json(const Variant&, int) { return "null"; }

}  // namespace engine
