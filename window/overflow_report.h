// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window tells the user that a length or a sum went past what a 16-bit integer holds.
#pragma once

#include <functional>

class QWidget;

namespace tavrin {

// Reports an overflow over the window, and calls dismissed once the user has taken it in (at once, for a
// report that does not wait).
using OverflowReport = std::function<void(QWidget& window, std::function<void()> dismissed)>;

// A modal error box over the window saying, in the user's language, what went past its limit; the program
// goes on once it is dismissed.
void showOverflowMessage(QWidget& window, std::function<void()> dismissed);

} // namespace tavrin
