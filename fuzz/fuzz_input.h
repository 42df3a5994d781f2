// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fuzzer bytes become a field text: each group of three bytes is one UTF-16 code unit (little-endian)
// repeated 1 to 256 times. Short inputs thus reach every length limit, and any code unit, surrogate halves
// included, can appear anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin::fuzzing {

inline std::u16string fieldTextFromBytes(const std::uint8_t* data, std::size_t size)
{
    std::u16string text;
    for (std::size_t at = 0; at + 3 <= size; at += 3) {
        const auto unit = static_cast<char16_t>(data[at] | (data[at + 1] << 8));
        text.append(static_cast<std::size_t>(data[at + 2]) + 1, unit);
    }
    return text;
}

} // namespace tavrin::fuzzing
