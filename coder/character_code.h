// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The single-byte code of one UTF-16 code unit, as the letter scale reads it.
//
// Code units U+0000..U+00FF keep their value (Latin-1 is the single-byte set whose codes equal the
// Unicode ones); every other code unit, each half of a surrogate pair included, becomes 63, the code of
// "?". So only the 52 ASCII letters themselves ever land on a letter's code: no lossy narrowing turns
// "Ł" or a fullwidth "Ａ" into "A", and no case mapping or normalisation runs before the check.
#pragma once

#include "short_integer.h"

namespace tavrin {

inline constexpr ShortInteger unmappableCharacterCode = 63;

constexpr ShortInteger characterCode(char16_t unit)
{
    return unit <= 0xFF ? ShortInteger(unit) : unmappableCharacterCode;
}

} // namespace tavrin
