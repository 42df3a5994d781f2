// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One click on a given input, in memory, for the tests' tables.
#pragma once

#include "in_memory_fields.h"

#include <string>

namespace tavrin::testing {

using Outcome = ClickOutcome;

inline Outcome click(std::u16string input)
{
    InMemoryFields fields(std::move(input));
    CoderState state;
    return clickOnce(fields, state);
}

inline std::u16string repeated(char16_t letter, std::size_t count)
{
    return std::u16string(count, letter);
}

} // namespace tavrin::testing
