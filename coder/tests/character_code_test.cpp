// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_code.h"

#include "named_case.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using tavrin::testing::PrintTo;

struct CodeCase {
    const char* name;
    char16_t unit;
    int code;
};

class CharacterCodeTest : public ::testing::TestWithParam<CodeCase> { };

TEST_P(CharacterCodeTest, GivesTheSingleByteCode)
{
    EXPECT_EQ(characterCode(GetParam().unit).value(), GetParam().code);
}

// The rows past U+00FF all have a low byte that is an ASCII letter's code: keeping only that byte would
// let them through as letters.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, CharacterCodeTest,
    ::testing::Values(
        CodeCase{"Nul", u'\u0000', 0},
        CodeCase{"CapitalA", u'A', 65},
        CodeCase{"SmallZ", u'z', 122},
        CodeCase{"Delete", u'\u007F', 127},
        CodeCase{"LatinOneEAcute", u'\u00E9', 0xE9},
        CodeCase{"LatinOneYDiaeresis", u'\u00FF', 0xFF},
        CodeCase{"LStroke", u'\u0141', 63},
        CodeCase{"SmallSCaron", u'\u0161', 63},
        CodeCase{"FullwidthCapitalA", u'\uFF21', 63},
        CodeCase{"KelvinSign", u'\u212A', 63},
        CodeCase{"HighSurrogate", u'\xD841', 63},
        CodeCase{"LowSurrogate", u'\xDE41', 63},
        CodeCase{"LastUnit", u'\xFFFF', 63}),
    [](const auto& info) { return info.param.name; });
// clang-format on

} // namespace
} // namespace tavrin
