/*
 * Checks how a Value reads as a type it does not hold, how its containers nest and what makes two
 * values equal. One table drives the scalar readings, so a new conversion rule is a new row that
 * states all four results at once. Reading converts freely between types, while equality does not
 * convert at all.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

struct ValueCase {
    const char* what;
    Value value;
    int asInt;
    bool asBool;
    double asDouble;
    std::string asString;
};

TEST(Value, ReadingAsAnotherTypeConverts)
{
    // Numbers beyond int stop at INT_MAX when read as int but stay whole otherwise: 1 << 40 still
    // reads as the double 1099511627776. Strings give the number they begin with, after blanks and
    // a sign, so " 7 apples" is 7 and "abc" is 0. As bool, a string is true for "true" or a
    // leading number other than zero. Containers read as zero, false and empty text.
    const std::vector<ValueCase> cases = {
        {"none", Value(), 0, false, 0.0, ""},
        {"true", Value(true), 1, true, 1.0, "true"},
        {"false", Value(false), 0, false, 0.0, "false"},
        {"int", Value(-7), -7, true, -7.0, "-7"},
        {"64-bit int saturates", Value(1LL << 40), INT_MAX, true, 1099511627776.0, "1099511627776"},
        {"double truncates", Value(2.75), 2, true, 2.75, "2.75"},
        {"negative double truncates toward zero", Value(-2.75), -2, true, -2.75, "-2.75"},
        {"whole double", Value(3.0), 3, true, 3.0, "3"},
        {"tenth", Value(0.1), 0, true, 0.1, "0.1"},
        {"huge double saturates", Value(1e20), INT_MAX, true, 1e20, "1e+20"},
        {"NaN", Value(std::nan("")), 0, false, std::nan(""), "nan"},
        {"numeric string", Value("12"), 12, true, 12.0, "12"},
        {"string with fraction", Value("12.7"), 12, true, 12.7, "12.7"},
        {"string with exponent", Value("1.5e3"), 1500, true, 1500.0, "1.5e3"},
        {"leading number with text", Value(" 7 apples"), 7, true, 7.0, " 7 apples"},
        {"signed string", Value("+4"), 4, true, 4.0, "+4"},
        {"text", Value("abc"), 0, false, 0.0, "abc"},
        {"hexadecimal reads its leading 0", Value("0x10"), 0, false, 0.0, "0x10"},
        {"inf is no number", Value("inf"), 0, false, 0.0, "inf"},
        {"string true", Value("true"), 0, true, 0.0, "true"},
        {"string false", Value("false"), 0, false, 0.0, "false"},
        {"string zero", Value("0"), 0, false, 0.0, "0"},
        {"empty string", Value(""), 0, false, 0.0, ""},
        {"vector", Value(ValueVector{Value(1)}), 0, false, 0.0, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, false, 0.0, ""},
    };
    for (const ValueCase& c : cases) {
        // Names the row in a failure message, since the checks below look alike for all rows.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(c.asDouble)) {
            EXPECT_TRUE(std::isnan(c.value.asDouble()));
        } else {
            EXPECT_EQ(c.value.asDouble(), c.asDouble);
            EXPECT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
        }
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, ContainersAreEmptyWhenTheValueIsNotOne)
{
    // Asking for the wrong kind of container gives an empty one, so callers can loop over the
    // result without testing the type first.
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_TRUE(Value("x").asValueMap().empty());
    const Value nested(ValueMap{{"list", Value(ValueVector{Value(1), Value("two")})}});
    // at() throws on a missing key or index, so a lost level of nesting fails here too.
    EXPECT_EQ(nested.asValueMap().at("list").asValueVector().at(1).asString(), "two");
}

TEST(Value, EqualityNeedsTheSameTypeAndContent)
{
    EXPECT_EQ(Value(1), Value(1));
    // Both read as 1.0 through asDouble(), yet an int and a double holding the same number are
    // different values.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(ValueVector{Value(1), Value("a")}), Value(ValueVector{Value(1), Value("a")}));
    EXPECT_NE(Value(ValueMap{{"a", Value(1)}}), Value(ValueMap{{"a", Value(2)}}));
    // Two empty values count as the same type and content.
    EXPECT_EQ(Value(), Value());
    EXPECT_TRUE(Value().isNull());
}

} // namespace
