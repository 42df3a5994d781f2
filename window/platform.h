// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What differs between the platforms, in the file the build chooses: platform_desktop.cpp (Linux and
// Windows, with the few Windows lines inline) or platform_web.cpp (a page). What the application needs
// before the window is made (a page has no fonts but those the program brings); how the program's only
// window sits on the desktop: a fixed frame with a title and a close box only, a task-bar button and a
// window-switcher entry, so that the window can always be found again, and the keyboard focus at start; and
// how the program waits: a desktop in nested event loops, a page never, since the browser runs its events
// and main returns to it. The window's size, looks and controls, its frame's hints among them, are Form1's.
#pragma once

#include <Qt>

#include <functional>
#include <memory>

class QApplication;
class QDialog;
class QWidget;

namespace tavrin {

// Makes the application with what the platform needs before the window is made.
std::unique_ptr<QApplication> makeApplication(int& argc, char* argv[]);

// The kind of top-level window the program's window is here, so that it has its frame and can be found.
Qt::WindowType platformWindowType();

// Shows the window as the active one, so that typing right after start lands in its focused field.
void showActive(QWidget& window);

// Shows a dialog over its window, modal, and calls dismissed once it is closed; the dialog is deleted then.
// A desktop waits for it in a nested event loop (exec()); a page opens it window-modal (open()) and returns.
void showModal(QDialog* dialog, std::function<void()> dismissed);

// Runs the program until the window is closed and returns main's exit code. A page keeps the application and
// the window for the page's life and returns at once: the browser runs the events, and the program ends
// when the window is closed.
int run(std::unique_ptr<QApplication> application, std::unique_ptr<QWidget> window);

} // namespace tavrin
