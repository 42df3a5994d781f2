// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one click leaves in the three result fields, and whether it ended in an overflow: the whole of what
// a user sees of the coder, and so what the tests and the fuzzer compare.
#pragma once

#include <string>

namespace tavrin {

struct ClickOutcome {
    std::u16string text2;
    std::u16string text3;
    std::u16string text4;
    bool overflowed = false;

    friend bool operator==(const ClickOutcome&, const ClickOutcome&) = default;
};

} // namespace tavrin
