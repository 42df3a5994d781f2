// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coder command's working variables, owned by the window and living as long as it.
//
// The command writes each of them before it reads it, so no value carries from one click to the next. They
// outlive a click so that this stays provable: the tests hand one state to click after click and check
// that each click's results are those of its own input alone.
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
