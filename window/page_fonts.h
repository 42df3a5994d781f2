// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page's fonts, which are only those the program brings: light subsets of its faces for the first paint,
// then the whole faces, which the page's start script fetches once the window shows and hands to the
// program's addFullFace (on the program's module), each taking its subset's place.
#pragma once

namespace tavrin {

// Adds the subsets; before the window is made, whose controls resolve their fonts when they are made.
void addFirstPaintFonts();

} // namespace tavrin
