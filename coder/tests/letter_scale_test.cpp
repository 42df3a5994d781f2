// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letter_scale.h"

#include "named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

using tavrin::testing::PrintTo;

// Checks the three per-character operations on their own, without fields or a command run: letter
// value, thirteen-place rotation and capital lookup. Tables pin the edges of each code range and
// the point where rotation wraps, while loops over 1 to 26 cover the entire scale. Values off the
// scale must throw from the rotation and the lookup, whereas a code that is no letter gives an
// empty optional.
struct LetterCase {
    const char* name;
    int code;
    int value;
};

class ValueOfLetterTest : public ::testing::TestWithParam<LetterCase> { };

TEST_P(ValueOfLetterTest, GivesTheLetterValue)
{
    // An empty optional compares unequal to any ShortInteger, so a letter wrongly refused fails
    // here without being dereferenced.
    EXPECT_EQ(valueOfLetter(GetParam().code), ShortInteger(GetParam().value));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, ValueOfLetterTest,
    ::testing::Values(
        LetterCase{"CapitalA", 65, 1},
        LetterCase{"CapitalM", 77, 13},
        LetterCase{"CapitalZ", 90, 26},
        LetterCase{"SmallA", 97, 1},
        LetterCase{"SmallN", 110, 14},
        LetterCase{"SmallZ", 122, 26}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct NonLetterCase {
    const char* name;
    int code;
};

class NotALetterTest : public ::testing::TestWithParam<NonLetterCase> { };

TEST_P(NotALetterTest, HasNoLetterValue)
{
    // Codes 64, 91, 96 and 123 sit just outside the two ranges. 193 and 353 would pass as A and a
    // if the top bit or the high byte were dropped.
    EXPECT_EQ(valueOfLetter(GetParam().code), std::nullopt);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, NotALetterTest,
    ::testing::Values(
        NonLetterCase{"AtSignJustBelowCapitals", 64},
        NonLetterCase{"BracketJustAboveCapitals", 91},
        NonLetterCase{"GraveJustBelowSmalls", 96},
        NonLetterCase{"BraceJustAboveSmalls", 123},
        NonLetterCase{"Blank", 32},
        NonLetterCase{"DigitZero", 48},
        NonLetterCase{"DigitNine", 57},
        NonLetterCase{"Zero", 0},
        NonLetterCase{"Negative", -1},
        NonLetterCase{"MostNegative", -32768},
        NonLetterCase{"Delete", 127},
        NonLetterCase{"FirstPastAscii", 128},
        NonLetterCase{"CapitalPlus128", 65 + 128},
        NonLetterCase{"SmallPlus256", 97 + 256},
        NonLetterCase{"Largest", 32767}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct RotationCase {
    const char* name;
    int value;
    int rotated;
};

class RotateThirteenTest : public ::testing::TestWithParam<RotationCase> { };

TEST_P(RotateThirteenTest, MovesThirteenPlacesAndWraps)
{
    // 13 lands on 26 without wrapping; 14 reaches 26 after twelve steps, and the thirteenth turns
    // 27 into 1.
    EXPECT_EQ(rotateThirteen(GetParam().value), ShortInteger(GetParam().rotated));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, RotateThirteenTest,
    ::testing::Values(
        RotationCase{"First", 1, 14},
        RotationCase{"Twelfth", 12, 25},
        RotationCase{"LastBeforeWrap", 13, 26},
        RotationCase{"FirstThatWraps", 14, 1},
        RotationCase{"TwentyFifth", 25, 12},
        RotationCase{"Last", 26, 13}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(RotateThirteenTest, TwiceGivesEveryValueBack)
{
    // Two rotations make one full circle of 26 places: 5 goes to 18, then wraps past 26 back to 5.
    for (int value = 1; value <= 26; ++value)
        EXPECT_EQ(rotateThirteen(rotateThirteen(value)), ShortInteger(value)) << "value " << value;
}

TEST(RotateThirteenTest, RefusesValuesOffTheScale)
{
    // Without the range check, 0 and 27 would both come out as 13, a believable letter value.
    EXPECT_THROW(rotateThirteen(0), std::out_of_range);
    EXPECT_THROW(rotateThirteen(27), std::out_of_range);
}

TEST(CapitalLettersTest, HoldsTheCapitalForEveryValue)
{
    for (int value = 1; value <= 26; ++value)
        EXPECT_EQ(capitalLetters[value], std::u16string(1, static_cast<char16_t>(u'A' + value - 1)));
}

TEST(CapitalLettersTest, RefusesValuesOffTheScale)
{
    EXPECT_THROW(capitalLetters[0], std::out_of_range);
    // The table's own check matters most here: substr at position 26, the end of the text, would
    // return an empty view and not throw.
    EXPECT_THROW(capitalLetters[27], std::out_of_range);
}

} // namespace
} // namespace tavrin
