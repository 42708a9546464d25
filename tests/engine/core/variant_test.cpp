/*
 * Checks how a dynamically typed value converts, compares and hashes, and how the
 * insertion-ordered map keyed by such values behaves. Tables of cases drive the conversion and
 * equality tests, with rows for mixed types and for the limits of whole numbers and doubles. The
 * parameterised map tests repeat the same checks at several entry counts, so a short map and a
 * long one must give the same answers. Equality and hashing are tested side by side because hash
 * lookup needs equal values to have equal hashes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/variant.h"

namespace engine {
namespace {

// Each getter is called with a fallback (-1, "none" or false) that must come back when the value
// can't be converted. A bool isn't a number here: Variant(true) yields -1 from both numeric
// getters.
TEST(Variant, SafeAccessorsFallBackOnOtherTypes) {
  struct Case {
    Variant value;
    std::int64_t as_int;
    double as_real;
    std::string as_string;
    bool as_bool;
  };
  const double huge = 1e300;
  const Case cases[] = {
      {Variant(), -1, -1.0, "none", false},
      {Variant(true), -1, -1.0, "none", true},
      {Variant(42), 42, 42.0, "none", false},
      {Variant(-7.9), -7, -7.9, "none", false},  // cut toward zero
      {Variant(huge), -1, huge, "none", false},  // out of range for a whole number
      {Variant(0x1p63), -1, 0x1p63, "none", false},  // just past the largest whole number
      {Variant(-0x1p63), std::numeric_limits<std::int64_t>::min(), -0x1p63, "none", false},  // the smallest one
      {Variant(std::nan("")), -1, std::nan(""), "none", false},
      {Variant("12"), -1, -1.0, "12", false},
      {Variant(VariantArray{1}), -1, -1.0, "none", false},
  };
  for (const Case& c : cases) {
    // The rows have no names, so the value's type is printed to tell which one failed.
    SCOPED_TRACE(Variant::type_name(c.value.type()));
    EXPECT_EQ(c.value.get_int(-1), c.as_int);
    // NaN never compares equal to itself, so the plain comparison below would fail on a correct
    // result.
    if (std::isnan(c.as_real)) {
      EXPECT_TRUE(std::isnan(c.value.get_real(-1)));
    } else {
      EXPECT_EQ(c.value.get_real(-1), c.as_real);
    }
    EXPECT_EQ(c.value.get_string("none"), c.as_string);
    EXPECT_EQ(c.value.get_bool(false), c.as_bool);
    EXPECT_EQ(c.value.array_ptr() != nullptr, c.value.is_array());
    EXPECT_EQ(c.value.dictionary_ptr() != nullptr, c.value.is_dictionary());
  }
}

TEST(Variant, CheckedAccessorThrowsOnWrongType) {
  // Unlike get_int, the checked accessors don't convert between number types: even 1.0, a whole
  // value, throws.
  EXPECT_THROW((void)Variant(1.0).as_int(), std::bad_variant_access);
  EXPECT_THROW((void)Variant(1).as_real(), std::bad_variant_access);
  // 2^40 doesn't fit in 32 bits, so this fails if the value is narrowed on the way.
  EXPECT_EQ(Variant(std::int64_t{1} << 40).as_int(), std::int64_t{1} << 40);
}

TEST(Variant, EqualityKeepsTypesLooseEqualityComparesNumbers) {
  struct Case {
    Variant a, b;
    bool equal, loosely;
  };
  // 2^53 + 1 rounds to 2^53 as a double. Loose comparison has to be exact: casting the integer to
  // double first would call the two equal.
  const std::int64_t big = (std::int64_t{1} << 53) + 1;  // not exactly a double
  const Case cases[] = {
      {1, 1, true, true},
      {1, 1.0, false, true},
      {1, 1.5, false, false},
      {big, static_cast<double>(big), false, false},
      {std::numeric_limits<std::int64_t>::min(), -0x1p63, false, true},
      {std::numeric_limits<std::int64_t>::max(), 0x1p63, false, false},  // the real is one past it
      {std::nan(""), std::nan(""), true, true},
      {0.0, -0.0, true, true},
      {"1", 1, false, false},
      {true, 1, false, false},
      {Variant(), Variant(), true, true},
      {VariantArray{1, 2.0}, VariantArray{1.0, 2}, false, true},
      {VariantArray{1, 2}, VariantArray{2, 1}, false, false},
      {Dictionary{{1, 2}}, Dictionary{{1.0, 2.0}}, false, true},
      {Dictionary{{"a", 1}, {"b", 2}}, Dictionary{{"b", 2}, {"a", 1}}, true, true},  // order does not matter
      {Dictionary{{"a", 1}}, Dictionary{{"a", 1}, {"b", 2}}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.hash();
    EXPECT_EQ(c.a.equals_loosely(c.b), c.loosely);
    // Loose equality has to be symmetric, with the integer on either side.
    EXPECT_EQ(c.b.equals_loosely(c.a), c.loosely);
    // Unequal values may share a hash, so only equal pairs are held to the same one.
    if (c.equal) {
      EXPECT_EQ(c.a.hash(), c.b.hash());
    }
  }
}

// Enough entries to go past the small-map scan into the hash index.
Dictionary numbered(int count) {
  Dictionary d;
  for (int i = 0; i < count; ++i) d.set(i, "int " + std::to_string(i));
  return d;
}

class DictionaryBySize : public testing::TestWithParam<int> {};

TEST_P(DictionaryBySize, IntRealTextAndBoolKeysAreDistinct) {
  Dictionary d = numbered(GetParam());
  d.set(1, "int");
  d.set(1.0, "real");
  d.set("1", "text");
  d.set(true, "bool");
  // Keys 0 and 1 exist already, so set(1, "int") only replaces a value and three of the four calls
  // add an entry.
  EXPECT_EQ(d.size(), static_cast<std::size_t>(GetParam()) + 3);
  EXPECT_EQ(d.find(1)->as_string(), "int");
  EXPECT_EQ(d.find(1.0)->as_string(), "real");
  EXPECT_EQ(d.find("1")->as_string(), "text");
  EXPECT_EQ(d.find(true)->as_string(), "bool");
  // The integer key 0 is present, but it's a different key from the real zero.
  EXPECT_EQ(d.find(-0.0), nullptr);
  d.set(-0.0, "zero");
  EXPECT_EQ(d.find(0.0)->as_string(), "zero");  // -0.0 and 0.0 are one key
  d.set(std::nan(""), "nan");
  EXPECT_EQ(d.find(std::nan(""))->as_string(), "nan");
}

TEST_P(DictionaryBySize, KeepsInsertionOrderThroughUpdatesAndErases) {
  const int n = GetParam();
  Dictionary d = numbered(n);
  d.set("last", 1);
  d.set(0, "updated");  // an existing key keeps its place
  EXPECT_TRUE(d.erase(n / 2));
  EXPECT_FALSE(d.erase(n / 2));
  std::vector<Variant> expected;
  for (int i = 0; i < n; ++i) {
    if (i != n / 2) expected.push_back(i);
  }
  expected.push_back("last");
  EXPECT_EQ(d.keys(), expected);
  EXPECT_EQ(d.find(0)->as_string(), "updated");
  for (int i = 0; i < n; ++i) EXPECT_EQ(d.has(i), i != n / 2) << i;  // the index still finds the rest
}

TEST_P(DictionaryBySize, SubscriptInsertsNullAtTheEnd) {
  Dictionary d = numbered(GetParam());
  d["new"] = 5;
  EXPECT_TRUE(d["other"].is_null());
  EXPECT_EQ(d.keys().back(), Variant("other"));
  EXPECT_EQ(d.find("new")->as_int(), 5);
}

// Counts must be at least 2: with 1, n / 2 would erase key 0, which the order test reads
// afterwards.
INSTANTIATE_TEST_SUITE_P(SmallAndIndexed, DictionaryBySize, testing::Values(2, 5, 9, 200));

TEST(Dictionary, ContainersAsKeys) {
  Dictionary d;
  d.set(VariantArray{1, "a"}, "array");
  d.set(Dictionary{{"x", 1}, {"y", 2}}, "map");
  EXPECT_EQ(d.find(VariantArray{1, "a"})->as_string(), "array");
  EXPECT_EQ(d.find(Dictionary{{"y", 2}, {"x", 1}})->as_string(), "map");
  // Lookup uses strict equality inside containers too, so 1.0 doesn't match the stored 1.
  EXPECT_EQ(d.find(VariantArray{1.0, "a"}), nullptr);
}

}  // namespace
}  // namespace engine
