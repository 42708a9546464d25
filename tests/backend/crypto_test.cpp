// Password hashes and tokens.

#include "backend/crypto.h"

#include <gtest/gtest.h>

#include <set>

namespace backend {
namespace {

// Hashes a password and hands the result back to verify_password, whole or damaged, then judges
// generated tokens by length, alphabet and repetition. The low scrypt cost, N = 1024 with r = 8
// and p = 1, keeps these hashes quick.
constexpr ScryptCost kCheap{1 << 10, 8, 1};

TEST(Passwords, HashMatchesOnlyItsPasswordAndIsSaltedEachTime) {
  const std::string first = hash_password("correct horse", kCheap);
  const std::string second = hash_password("correct horse", kCheap);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.find("correct horse"), std::string::npos);
  EXPECT_TRUE(verify_password("correct horse", first));
  EXPECT_TRUE(verify_password("correct horse", second));
  EXPECT_FALSE(verify_password("correct horsE", first));
  EXPECT_FALSE(verify_password("", first));
}

TEST(Passwords, DamagedHashesNeverMatch) {
  const std::string good = hash_password("pw123456", kCheap);
  // Damage covers an empty text, a bare prefix, a digest short of its last two characters, another
  // scheme name, a cost that is no number and digits that are not hex. A refusal has to come back
  // as false, not as an exception.
  for (const std::string& damaged :
       {std::string(), std::string("scrypt$"), good.substr(0, good.size() - 2), "md5" + good.substr(6),
        std::string("scrypt$x$8$1$00$00"), std::string("scrypt$1024$8$1$zz$zz")}) {
    EXPECT_FALSE(verify_password("pw123456", damaged)) << damaged;
  }
}

TEST(Tokens, AreLongRandomAndUrlSafe) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string token = random_token();
    // Base64 without padding carries 6 bits a character, so 256 bits take 43.
    EXPECT_EQ(token.size(), 43u);  // 32 bytes
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    seen.insert(token);
  }
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(random_id().size(), 28u);
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace backend
