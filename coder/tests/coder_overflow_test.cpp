// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_coder.h"

#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin::testing {
namespace {

using tavrin::testing::PrintTo;

struct LimitCase {
    const char* name;
    std::u16string input;
    Outcome expected;
};

class CoderLimitsTest : public ::testing::TestWithParam<LimitCase> { };

TEST_P(CoderLimitsTest, OverflowStopsAtTheStepThatOverflowed)
{
    EXPECT_EQ(click(GetParam().input), GetParam().expected);
}

// Z is worth 26, A only 1 but 14 once rotated: long Z runs overflow while validating, long A runs only in
// the checksum pass, with the sum and the encoding already shown.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, CoderLimitsTest,
    ::testing::Values(
        LimitCase{"LongestZRun", repeated(u'Z', 1260), {u"32760", repeated(u'M', 1260), u"16380", false}},
        LimitCase{"SumExactlyAtMaximum", repeated(u'Z', 1260) + u"G", {u"32767", repeated(u'M', 1260) + u"T", u"16400", false}},
        LimitCase{"OneZTooMany", repeated(u'Z', 1261), {u"", u"", u"", true}},
        LimitCase{"OverflowBeforeALaterNonLetter", repeated(u'Z', 1261) + u"1", {u"", u"", u"", true}},
        LimitCase{"NonLetterBeforeOverflow", u"1" + repeated(u'Z', 1261), {u"Erreur", u"", u"", false}},
        LimitCase{"LongestARunThatFits", repeated(u'A', 2340), {u"2340", repeated(u'N', 2340), u"32760", false}},
        LimitCase{"ChecksumOverflows", repeated(u'A', 2341), {u"2341", repeated(u'N', 2341), u"", true}},
        LimitCase{"LongestInput", repeated(u'A', 32767), {u"32767", repeated(u'N', 32767), u"", true}},
        LimitCase{"LengthOverflows", repeated(u'A', 32768), {u"", u"", u"", true}},
        LimitCase{"LengthOverflowsBeforeANonLetter", u" " + repeated(u'A', 32767), {u"", u"", u"", true}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(CoderOverflowTest, OverflowLeavesNoTraceOnTheNextClick)
{
    for (const std::u16string& overflowing : {repeated(u'Z', 1261), repeated(u'A', 2341), repeated(u'A', 32768)}) {
        InMemoryFields fields(overflowing);
        CoderState state;
        ASSERT_TRUE(clickOnce(fields, state).overflowed);
        fields.text1Value = u"abc";
        EXPECT_EQ(clickOnce(fields, state), (Outcome{u"6", u"NOP", u"45", false}));
    }
}

} // namespace
} // namespace tavrin::testing
