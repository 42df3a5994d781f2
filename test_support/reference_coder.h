// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An independent second formulation of what one click of "Coder" must show, for checking the real command
// against: a plain ASCII table instead of range tests, a closed-form rotation, and 32-bit sums compared
// with the 16-bit limit by hand. It shares no code with the command it checks.
#pragma once

#include "click_outcome.h"

#include <string>

namespace tavrin::reference {

ClickOutcome expectedAfterClick(const std::u16string& input);

} // namespace tavrin::reference
