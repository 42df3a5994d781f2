// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_coder.h"

#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin::testing {
namespace {

using tavrin::testing::PrintTo;

// Runs the whole coder command on in-memory fields and compares what Text2, Text3 and Text4 hold
// afterwards, plus whether an overflow came out. The table tests give each row fresh fields and a
// fresh state through click, so rows can't influence each other. The later tests call clickOnce
// again on the same pair, or feed one result in as the next input, to show that nothing carries
// over and that the rotation undoes itself.
struct ResultCase {
    const char* name;
    std::u16string input;
    std::u16string sum;
    std::u16string encoded;
    std::u16string encodedSum;
};

class CoderResultsTest : public ::testing::TestWithParam<ResultCase> { };

TEST_P(CoderResultsTest, ShowsSumEncodingAndEncodedSum)
{
    const ResultCase& row = GetParam();
    // Outcome lists Text2, Text3, Text4 and the overflow flag in that order. For Hello the letters
    // give 8+5+12+12+15 = 52, and URYYB gives 21+18+25+25+2 = 91.
    EXPECT_EQ(click(row.input), (Outcome{row.sum, row.encoded, row.encodedSum, false}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, CoderResultsTest,
    ::testing::Values(
        ResultCase{"Empty", u"", u"0", u"", u"0"},
        ResultCase{"SmallA", u"a", u"1", u"N", u"14"},
        ResultCase{"SmallN", u"n", u"14", u"A", u"1"},
        ResultCase{"CapitalM", u"M", u"13", u"Z", u"26"},
        ResultCase{"CapitalZ", u"Z", u"26", u"M", u"13"},
        ResultCase{"SmallAbc", u"abc", u"6", u"NOP", u"45"},
        ResultCase{"CapitalAbc", u"ABC", u"6", u"NOP", u"45"},
        ResultCase{"SmallXyz", u"xyz", u"75", u"KLM", u"36"},
        ResultCase{"Hello", u"Hello", u"52", u"URYYB", u"91"},
        ResultCase{"MixedCase", u"AbCz", u"32", u"NOPM", u"58"},
        ResultCase{"WholeAlphabet", u"abcdefghijklmnopqrstuvwxyz", u"351", u"NOPQRSTUVWXYZABCDEFGHIJKLM", u"351"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct RejectedCase {
    const char* name;
    std::u16string input;
};

class CoderRejectsTest : public ::testing::TestWithParam<RejectedCase> { };

TEST_P(CoderRejectsTest, ShowsErreurAndNothingElse)
{
    // Validation stops at the first non-letter, before any sum is shown: abc1 has already reached
    // 6 in the state, yet Text2 gets only the error text.
    EXPECT_EQ(click(GetParam().input), (Outcome{u"Erreur", u"", u"", false}));
}

// Several rows are characters that case mapping, normalisation or a low-byte conversion would turn into
// an ASCII letter; each must be refused as it stands.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, CoderRejectsTest,
    ::testing::Values(
        RejectedCase{"TwoWords", u"Hello World"},
        RejectedCase{"TrailingDigit", u"abc1"},
        RejectedCase{"LeadingBlank", u" abc"},
        RejectedCase{"TrailingBlank", u"abc "},
        RejectedCase{"OnlyABlank", u" "},
        RejectedCase{"AtSign", u"@"},
        RejectedCase{"Bracket", u"["},
        RejectedCase{"GraveAccent", u"`"},
        RejectedCase{"Brace", u"{"},
        RejectedCase{"Tab", u"ab\tc"},
        RejectedCase{"EAcute", u"caf\u00E9"},
        RejectedCase{"LStroke", u"\u0141odz"},
        RejectedCase{"FullwidthA", u"\uFF21"},
        RejectedCase{"SharpS", u"Stra\u00DFe"},
        RejectedCase{"DotlessI", u"\u0131"},
        RejectedCase{"LongS", u"\u017F"},
        RejectedCase{"KelvinSign", u"\u212A"},
        RejectedCase{"CapitalIWithDot", u"\u0130"},
        RejectedCase{"CombiningAcute", u"e\u0301"},
        RejectedCase{"EmojiSurrogatePair", u"a\U0001F600"},
        RejectedCase{"LoneHighSurrogate", std::u16string(1, u'\xD841')},
        RejectedCase{"LoneLowSurrogate", u"ab" + std::u16string(1, u'\xDC41')},
        RejectedCase{"Nul", std::u16string(u"ab\0c", 4)},
        RejectedCase{"ZeroWidthSpace", u"ab\u200Bc"},
        RejectedCase{"NoBreakSpace", u"ab\u00A0c"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(CoderCommandTest, SecondClickOnTheSameInputGivesTheSameResults)
{
    InMemoryFields fields(u"Hello");
    CoderState state;
    const Outcome first = clickOnce(fields, state);
    // The second run starts with URYYB in Text3 and 91 in letterSum. Without the clearing at the
    // start, the appends would give URYYBURYYB and the sum would be 143.
    EXPECT_EQ(clickOnce(fields, state), first);
}

TEST(CoderCommandTest, ErreurLeavesNoTraceOnTheNextClick)
{
    InMemoryFields fields(u"abc");
    CoderState state;
    clickOnce(fields, state);
    fields.text1Value = u"abc1";
    // Only Text1 is replaced, so the 6, NOP and 45 of the first click are still in the fields when
    // this one begins.
    EXPECT_EQ(clickOnce(fields, state), (Outcome{u"Erreur", u"", u"", false})) << "earlier results are cleared";
    fields.text1Value = u"abc";
    // The rejected click left errorFlag at 1 and letterSum at 6; both must be reset for this click
    // to succeed with 6 again.
    EXPECT_EQ(clickOnce(fields, state), (Outcome{u"6", u"NOP", u"45", false}));
}

TEST(CoderCommandTest, EncodingTheEncodingGivesTheInputBackInCapitals)
{
    for (const std::u16string input : {u"Hello", u"AbCz", u"xyz", u"abcdefghijklmnopqrstuvwxyz"}) {
        const Outcome first = click(input);
        const Outcome second = click(first.text3);
        std::u16string capitals = input;
        // The inputs hold letters only, so a unit from 'a' upwards is a small letter.
        for (char16_t& unit : capitals)
            if (unit >= u'a')
                unit = static_cast<char16_t>(unit - u'a' + u'A');
        // The two sums change places, because a letter's value ignores its case: Hello gives 52,
        // URYYB, 91, and URYYB gives 91, HELLO, 52.
        EXPECT_EQ(second, (Outcome{first.text4, capitals, first.text2, false}));
    }
}

} // namespace
} // namespace tavrin::testing
