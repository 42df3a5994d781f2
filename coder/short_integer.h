// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one number type: a 16-bit signed integer whose arithmetic refuses to wrap.
//
// Every length, sum, letter value, character code and flag the coder handles is a ShortInteger. A result
// outside -32768..32767 throws OverflowError at the operation that produced it, so a caller that lets
// the exception pass keeps exactly the effects that came before it. This file does not decide how an
// overflow is shown to the user; the window does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace tavrin {

class OverflowError final : public std::overflow_error {
public:
    OverflowError()
        : std::overflow_error("Overflow")
    {
    }
};

class ShortInteger final {
public:
    static constexpr int minimum = std::numeric_limits<std::int16_t>::min();
    static constexpr int maximum = std::numeric_limits<std::int16_t>::max();

    constexpr ShortInteger() = default;

    // Implicit on purpose: literals such as 0 or 26 read naturally at call sites, and any int that is
    // out of range is rejected here rather than truncated.
    constexpr ShortInteger(int value)
        : m_value(checked(value))
    {
    }

    // A text's length, which is the usual way an overflow enters the program.
    static constexpr ShortInteger fromLength(std::size_t length)
    {
        if (length > static_cast<std::size_t>(maximum))
            throw OverflowError();
        return ShortInteger(static_cast<int>(length));
    }

    constexpr int value() const { return m_value; }

    friend constexpr ShortInteger operator+(ShortInteger a, ShortInteger b) { return a.value() + b.value(); }
    friend constexpr ShortInteger operator-(ShortInteger a, ShortInteger b) { return a.value() - b.value(); }
    friend constexpr bool operator==(ShortInteger, ShortInteger) = default;
    friend constexpr auto operator<=>(ShortInteger, ShortInteger) = default;

private:
    static constexpr std::int16_t checked(int value)
    {
        if (value < minimum || value > maximum)
            throw OverflowError();
        return static_cast<std::int16_t>(value);
    }

    std::int16_t m_value = 0;
};

// The number as a field shows it: decimal digits, a leading minus sign when negative, nothing else.
std::u16string decimalText(ShortInteger number);

} // namespace tavrin
