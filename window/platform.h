// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where the platforms differ: what the application needs before the window is made (a page has
// no fonts but those the program brings), and how the program's only window sits on the desktop: a fixed
// frame with a title and a close box only, a task-bar button and a window-switcher entry, so that the window
// can always be found again, and the keyboard focus at start. The window's size, looks and controls are
// Form1's.
#pragma once

class QApplication;
class QWidget;

namespace tavrin {

// Before the window is made: the platform's fonts, the desktop entry the window belongs to, and the user's
// language.
void prepareApplication(QApplication& application);

// Gives the window its frame flags; closing it ends the program.
void setWindowFrame(QWidget& window);

// Shows the window as the active one, so that typing right after start lands in its focused field.
void showActive(QWidget& window);

} // namespace tavrin
