// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout is given in twips, fifteen to a logical pixel; Qt's high-DPI scaling takes it on
// from logical pixels to the display.
#pragma once

#include <QRect>
#include <QSize>

namespace tavrin {

inline constexpr int twipsPerPixel = 15;

// consteval: a measure that is not a whole number of pixels fails to compile instead of being rounded.
consteval int pixelsFromTwips(int twips)
{
    if (twips % twipsPerPixel != 0)
        throw "not a whole number of pixels";
    return twips / twipsPerPixel;
}

consteval QRect rectFromTwips(int left, int top, int width, int height)
{
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height)};
}

consteval QSize sizeFromTwips(int width, int height)
{
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}

} // namespace tavrin
