/*
 * Packs text into a zlib stream in one call and unpacks it piece by piece under a size limit.
 */
#include "backend/compression.h"

#include <zlib.h>

#include <stdexcept>

namespace backend {
namespace {

// Fast setting: most of the size comes off already, and saves stay cheap on the handler threads.
constexpr int kLevel = 1;

}  // namespace

std::string deflate_text(std::string_view text) {
  // compressBound gives the worst-case size, so the output fits; compress2 then overwrites `size`
  // with the real length, to which the string is cut.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), kLevel) != Z_OK) {
    throw std::runtime_error("deflate failed");
  }
  out.resize(size);
  return out;
}

std::optional<std::string> inflate_text(std::string_view data, std::size_t max_bytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buffer[64 * 1024];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Checked after each piece, so the output passes the limit by at most one 64 KiB buffer before
    // the loop stops.
    if (out.size() > max_bytes) break;
  }
  inflateEnd(&stream);
  // Only Z_STREAM_END proves the stream was whole. Cut-off data runs out of input, ends the loop
  // with another status and gives nullopt.
  if (status != Z_STREAM_END || out.size() > max_bytes) return std::nullopt;
  return out;
}

}  // namespace backend
