#pragma once
// Randomness, token digests and password hashing, all from OpenSSL.

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

// `bytes` random bytes from the system generator, written as URL-safe base64 without padding.
std::string random_token(std::size_t bytes = 32);

// A random identifier of `length` letters and digits.
std::string random_id(std::size_t length = 28);

// SHA-256 of `text` in lower-case hex: how tokens are kept, so the file never holds one that works.
std::string sha256_hex(std::string_view text);

// A keyed hash of `text` (HMAC-SHA256 with `key`), as 28 URL-safe base64 letters: the same text always gives
// the same value under one key, and without the key the text cannot be found from it.
std::string keyed_hash(std::string_view key, std::string_view text);

// The work that one password hash costs; tests lower it.
struct ScryptCost {
  std::uint64_t n = 1 << 15;
  std::uint64_t r = 8;
  std::uint64_t p = 1;
};

// "scrypt$N$r$p$salt$hash" with a fresh random salt.
std::string hash_password(std::string_view password, const ScryptCost& cost);

// Whether `password` matches a hash made by hash_password (with the cost recorded in it).
bool verify_password(std::string_view password, const std::string& stored);

}  // namespace backend
