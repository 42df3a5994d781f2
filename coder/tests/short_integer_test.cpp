// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "short_integer.h"

#include "named_case.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

namespace tavrin {
namespace {

using tavrin::testing::PrintTo;

// Tests the number type at the edges of its range, where a result must either fit exactly or throw
// OverflowError, and then its decimal text. Construction, addition, subtraction and length
// conversion are each tried on both sides of a limit.
TEST(ShortIntegerTest, HoldsTheWholeSixteenBitRange)
{
    EXPECT_EQ(ShortInteger(-32768).value(), -32768);
    EXPECT_EQ(ShortInteger(32767).value(), 32767);
    EXPECT_THROW(ShortInteger(32768), OverflowError);
    // Plain narrowing to 16 bits would turn 32768 into -32768 and -32769 into 32767.
    EXPECT_THROW(ShortInteger(-32769), OverflowError);
}

struct ArithmeticCase {
    const char* name;
    // Held as a callable so that the sum or conversion runs inside the test body; evaluated in the
    // table, an overflowing row would throw while the table was being built.
    std::function<ShortInteger()> operation;
    bool overflows;
};

class ShortIntegerArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> { };

TEST_P(ShortIntegerArithmeticTest, OverflowsExactlyPastTheRange)
{
    // Only throwing is compared, not the result: 32741 + 26 is 32767 and fits, 32742 + 26 is one
    // too many. A length of 65536 must be refused before narrowing could make it 0.
    if (GetParam().overflows)
        EXPECT_THROW(GetParam().operation(), OverflowError);
    else
        EXPECT_NO_THROW(GetParam().operation());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, ShortIntegerArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"SumReachesMaximum", [] { return ShortInteger(32741) + 26; }, false},
        ArithmeticCase{"SumPassesMaximum", [] { return ShortInteger(32742) + 26; }, true},
        ArithmeticCase{"DifferenceReachesMinimum", [] { return ShortInteger(-32767) - 1; }, false},
        ArithmeticCase{"DifferencePassesMinimum", [] { return ShortInteger(-32768) - 1; }, true},
        ArithmeticCase{"LengthAtMaximum", [] { return ShortInteger::fromLength(32767); }, false},
        ArithmeticCase{"LengthPastMaximum", [] { return ShortInteger::fromLength(32768); }, true},
        ArithmeticCase{"LengthThatWouldWrapToZero", [] { return ShortInteger::fromLength(65536); }, true},
        ArithmeticCase{"HugeLength", [] { return ShortInteger::fromLength(static_cast<std::size_t>(-1)); }, true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(DecimalTextTest, PlainDigitsWithMinusSignOnlyWhenNegative)
{
    EXPECT_EQ(decimalText(0), u"0");
    EXPECT_EQ(decimalText(7), u"7");
    EXPECT_EQ(decimalText(32767), u"32767");
    EXPECT_EQ(decimalText(-32768), u"-32768");
}

} // namespace
} // namespace tavrin
