// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter scale (A and a are 1, ..., Z and z are 26) and the thirteen-place rotation on it.
//
// These are the three per-character operations the coder command applies. They know nothing of fields,
// sums or passes, and they never produce a small letter.
#pragma once

#include "short_integer.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tavrin {

// The letter value of a character code, or nothing when the code is not one of the 52 ASCII letters.
constexpr std::optional<ShortInteger> valueOfLetter(ShortInteger code)
{
    if (code > 64 && code < 91)
        return code - 64;
    if (code > 96 && code < 123)
        return code - 96;
    return std::nullopt;
}

// The value thirteen places further on, wrapping from 26 to 1; applied twice it gives the value back.
// Throws std::out_of_range for anything but 1..26, which no letter value can be.
constexpr ShortInteger rotateThirteen(ShortInteger value)
{
    if (value < 1 || value > 26)
        throw std::out_of_range("rotateThirteen takes a letter value from 1 to 26");
    // One place at a time with the wrap test after each step, so the value never passes 27.
    for (int step = 1; step <= 13; ++step) {
        value = value + 1;
        if (value > 26)
            value = 1;
    }
    return value;
}

// One-letter capital texts, looked up by letter value: capitalLetters[1] is "A", capitalLetters[26] "Z".
class CapitalLetterTable final {
public:
    // Throws std::out_of_range for anything but 1..26, which no letter value can be.
    constexpr std::u16string_view operator[](ShortInteger value) const
    {
        if (value < 1 || value > 26)
            throw std::out_of_range("capitalLetters takes a letter value from 1 to 26");
        return m_letters.substr(static_cast<std::size_t>(value.value() - 1), 1);
    }

private:
    static constexpr std::u16string_view m_letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

inline constexpr CapitalLetterTable capitalLetters{};

} // namespace tavrin
