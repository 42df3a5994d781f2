// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_coder.h"

#include <array>
#include <cstdint>

namespace tavrin::reference {
namespace {

// Predicts the three result fields for one click on the given input. A first pass sums the letter
// values and builds the shifted text; a second pass sums that text. An early return leaves the
// fields not yet assigned empty, so the order of the assignments is part of the expected result.
constexpr std::int32_t largestShort = 32767;

// Letter values for code units 0..127, 0 for anything that is not a letter.
constexpr std::array<std::int32_t, 128> letterValues = [] {
    std::array<std::int32_t, 128> values{};
    const char* capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const char* smalls = "abcdefghijklmnopqrstuvwxyz";
    for (std::int32_t index = 0; index < 26; ++index) {
        values[static_cast<std::size_t>(capitals[index])] = index + 1;
        values[static_cast<std::size_t>(smalls[index])] = index + 1;
    }
    return values;
}();

std::int32_t letterValue(char16_t unit)
{
    return unit < 128 ? letterValues[unit] : 0;
}

std::u16string digits(std::int32_t number)
{
    std::u16string text;
    // Runs at least once, so 0 becomes "0" and an empty input yields two zero sums.
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + number % 10));
        number /= 10;
    } while (number > 0);
    return text;
}

} // namespace

ClickOutcome expectedAfterClick(const std::u16string& input)
{
    ClickOutcome expected;
    if (input.size() > static_cast<std::size_t>(largestShort)) {
        expected.overflowed = true;
        return expected;
    }

    std::int32_t sum = 0;
    std::u16string encoded;
    for (const char16_t unit : input) {
        const std::int32_t value = letterValue(unit);
        if (value == 0) {
            expected.text2 = u"Erreur";
            return expected;
        }
        sum += value;
        if (sum > largestShort) {
            expected.overflowed = true;
            return expected;
        }
        // A (1) gives 13, hence N; N (14) gives 26 % 26 = 0, hence A.
        encoded += static_cast<char16_t>(u'A' + (value + 12) % 26);
    }
    expected.text2 = digits(sum);
    expected.text3 = encoded;

    std::int32_t encodedSum = 0;
    for (const char16_t unit : encoded) {
        encodedSum += unit - u'A' + 1;
        // 2341 letters A sum to 2341, but as N they reach 32774: text2 and text3 stay filled,
        // text4 empty.
        if (encodedSum > largestShort) {
            expected.overflowed = true;
            return expected;
        }
    }
    expected.text4 = digits(encodedSum);
    return expected;
}

} // namespace tavrin::reference
