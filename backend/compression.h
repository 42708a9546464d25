#pragma once
// Player documents are kept deflated: JSON of repeated records shrinks several times, and every save
// writes that much less to disk.

#include <optional>
#include <string>
#include <string_view>

namespace backend {

std::string deflate_text(std::string_view text);

// The text back; nullopt when `data` is not a whole deflate stream or would inflate beyond `max_bytes`.
std::optional<std::string> inflate_text(std::string_view data, std::size_t max_bytes);

}  // namespace backend
