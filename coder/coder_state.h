// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coder command's window-level variables, owned by the window and living as long as it.
//
// The command writes each of them before it reads it, so no value carries from one click to the next;
// they are kept here, in this order, because the window is where that state is declared.
#pragma once

#include "short_integer.h"

#include <string_view>
#include <variant>

namespace tavrin {

// Nothing yet, the current character's code or letter value, or the capital it was encoded to (a view of
// the constant capitalLetters table, so holding it costs no copy).
using WorkValue = std::variant<std::monostate, ShortInteger, std::u16string_view>;

struct CoderState {
    ShortInteger textLength;
    WorkValue workValue;
    ShortInteger letterSum;
    ShortInteger letterValue;
    ShortInteger errorFlag;
};

} // namespace tavrin
