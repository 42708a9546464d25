/*
 * Turns random bytes, digests and derived keys from OpenSSL into text that can be stored or sent.
 * The helpers at the top make, encode or decode raw bytes, and the functions below combine them;
 * no state is kept between calls. hash_password writes its cost and salt into the record, and
 * verify_password repeats the derivation from them, so records of different costs work side by
 * side. A failed OpenSSL call throws, except in verify_password, which answers false.
 */
#include "backend/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace backend {
namespace {

constexpr std::size_t kSaltBytes = 16;
// verify_password derives this many bytes and compares the sizes, so another value here would make
// records already stored fail.
constexpr std::size_t kHashBytes = 32;
// scrypt needs 128·N·r bytes; allow the default cost with room to spare.
constexpr std::uint64_t kScryptMaxMemory = 256ull * 1024 * 1024;

std::vector<unsigned char> random_bytes(std::size_t count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes");
  return bytes;
}

std::string to_base64url(const std::vector<unsigned char>& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(buffer >> bits) & 0x3f];
    }
  }
  // The last 2 or 4 bits are filled up with zeros: 0xff gives '_' for its top six bits, then the
  // leftover 11 becomes 110000, which is 48, 'w'.
  if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 0x3f];
  return out;
}

std::string to_hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xf];
  }
  return out;
}

std::vector<unsigned char> from_hex(const std::string& hex) {
  if (hex.size() % 2 != 0) return {};
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // stoi throws on a pair such as "zz"; verify_password catches that and answers false.
    out.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

std::vector<unsigned char> scrypt(std::string_view password, const std::vector<unsigned char>& salt,
                                  const ScryptCost& cost) {
  std::vector<unsigned char> key(kHashBytes);
  // The default cost takes 128 · 32768 · 8 bytes, 32 MiB. An N that is no power of two, or a cost
  // that needs more than kScryptMaxMemory, fails here.
  if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), cost.n, cost.r, cost.p,
                     kScryptMaxMemory, key.data(), key.size()) != 1) {
    throw std::runtime_error("scrypt failed");
  }
  return key;
}

}  // namespace

std::string random_token(std::size_t bytes) { return to_base64url(random_bytes(bytes)); }

std::string random_id(std::size_t length) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  // 248 is the largest multiple of 62 that fits a byte, so every letter is equally likely.
  while (out.size() < length) {
    for (const unsigned char byte : random_bytes(length)) {
      // On average 8 bytes in 256 are dropped, so a round can fall short and another follows; the
      // size test stops that round from adding too many letters.
      if (byte < 248 && out.size() < length) out += kAlphabet[byte % 62];
    }
  }
  return out;
}

std::string sha256_hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("sha256 failed");
  }
  return to_hex(digest, size);
}

std::string keyed_hash(std::string_view key, std::string_view text) {
  constexpr std::size_t kLetters = 28;
  std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), digest.data(), &size)) {
    throw std::runtime_error("hmac failed");
  }
  digest.resize(size);
  // The 32 digest bytes make 43 letters; the first 28 keep 168 of the 256 bits.
  return to_base64url(digest).substr(0, kLetters);
}

std::string hash_password(std::string_view password, const ScryptCost& cost) {
  const auto salt = random_bytes(kSaltBytes);
  const auto key = scrypt(password, salt, cost);
  std::ostringstream out;
  out << "scrypt$" << cost.n << '$' << cost.r << '$' << cost.p << '$' << to_hex(salt.data(), salt.size()) << '$'
      << to_hex(key.data(), key.size());
  return out.str();
}

bool verify_password(std::string_view password, const std::string& stored) {
  std::istringstream in(stored);
  std::string scheme, n, r, p, salt, hash;
  const bool complete = std::getline(in, scheme, '$') && std::getline(in, n, '$') && std::getline(in, r, '$') &&
                        std::getline(in, p, '$') && std::getline(in, salt, '$') && std::getline(in, hash);
  if (!complete || scheme != "scrypt") return false;
  try {
    const ScryptCost cost{std::stoull(n), std::stoull(r), std::stoull(p)};
    const auto expected = from_hex(hash);
    const auto actual = scrypt(password, from_hex(salt), cost);
    // The sizes are compared first because CRYPTO_memcmp reads actual.size() bytes from both
    // sides. Its running time does not depend on where they differ.
    return expected.size() == actual.size() && CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) == 0;
  } catch (const std::exception&) {
    return false;  // a damaged hash never matches
  }
}

}  // namespace backend
