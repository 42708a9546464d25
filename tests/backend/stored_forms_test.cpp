// The forms the back end keeps and checks: deflated documents and the nesting limit of JSON text.

#include <gtest/gtest.h>

#include "backend/compression.h"
#include "backend/json_input.h"

namespace backend {
namespace {

TEST(DeflatedDocuments, RoundTripAndRefuseDamageOrExcess) {
  const std::string text = R"({"data":{"player_name":"Ann","units":[)" + std::string(5000, '1') + "]}}";
  const std::string deflated = deflate_text(text);
  EXPECT_LT(deflated.size(), text.size() / 10);
  EXPECT_EQ(inflate_text(deflated, text.size()), text);
  // A stream cut in half gives no value at all, not the part that could still be inflated.
  EXPECT_EQ(inflate_text(deflated.substr(0, deflated.size() / 2), text.size()), std::nullopt);
  EXPECT_EQ(inflate_text("not deflated at all", text.size()), std::nullopt);
  EXPECT_EQ(inflate_text(deflated, text.size() - 1), std::nullopt);  // would grow past the limit
  // Empty text is not a failure: its stream inflates to an empty string within a limit of 0.
  EXPECT_EQ(inflate_text(deflate_text(""), 0), "");
}

TEST(JsonNesting, CountsBracketsOutsideStringsOnly) {
  // After the 200 brackets an escaped quote keeps the string open, so the three brackets behind it
  // count for nothing either. Ending the string at that quote would count them.
  const std::string deep_name = R"({"name":")" + std::string(200, '[') + R"(\"[[["})";
  EXPECT_TRUE(nesting_within_limit(deep_name));
  EXPECT_TRUE(parse_json<Json>(deep_name).has_value());

  const auto nest = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(parse_json<Json>(nest(kMaxJsonDepth)).has_value());
  EXPECT_FALSE(parse_json<Json>(nest(kMaxJsonDepth + 1)).has_value());
  // Bad syntax gives no value even at a depth of one.
  EXPECT_FALSE(parse_json<Json>(R"({"a":1,})").has_value());
}

}  // namespace
}  // namespace backend
