// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's size and the places of its five controls, in twips as the window was drawn. Form1 takes them from
// here, and so do the benchmarks' floor windows, so that a change to the window moves its floors with it.
#pragma once

#include "twips.h"

namespace tavrin::form1Layout {

inline constexpr QSize clientSize = sizeFromTwips(4470, 915);
inline constexpr QRect text1 = rectFromTwips(60, 60, 2775, 360);
inline constexpr QRect command1 = rectFromTwips(2910, 270, 555, 375);
inline constexpr QRect text2 = rectFromTwips(3540, 60, 885, 375);
inline constexpr QRect text3 = rectFromTwips(60, 510, 2775, 345);
inline constexpr QRect text4 = rectFromTwips(3540, 480, 885, 375);

} // namespace tavrin::form1Layout
