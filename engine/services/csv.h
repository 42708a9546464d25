#pragma once
// Comma-separated text (RFC 4180): fields may be quoted; inside quotes commas and line breaks
// are plain text and "" stands for one quote. Lines end with LF or CRLF.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

using CsvRow = std::vector<std::string>;

// Fails on a quote left open or on text right after a closing quote. A blank line is skipped;
// a UTF-8 byte-order mark at the start is ignored.
ParseResult<std::vector<CsvRow>> parse_csv(std::string_view text);

}  // namespace engine
