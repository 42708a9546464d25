#pragma once
// Building request addresses from outside values.

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte but the unreserved characters of RFC 3986 (A-Z a-z 0-9 - . _ ~),
// so the result is safe as one query value or path segment.
std::string percent_encode(std::string_view text);

}  // namespace engine
