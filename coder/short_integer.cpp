// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "short_integer.h"

#include <string>

namespace tavrin {

std::u16string decimalText(ShortInteger number)
{
    // std::to_string never uses a locale's grouping or a plus sign, and its digits are plain ASCII.
    const std::string digits = std::to_string(number.value());
    return {digits.begin(), digits.end()};
}

} // namespace tavrin
