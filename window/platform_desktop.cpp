// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// platform.h on a desktop: Linux (X11 and Wayland) and Windows.

#include "platform.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavrin {

std::unique_ptr<QApplication> makeApplication(int& argc, char* argv[])
{
    return std::make_unique<QApplication>(argc, argv);
}

#ifdef Q_OS_WIN
// Windows: a tool window has the narrow caption, but no task-bar button and no Alt+Tab entry, which
// WS_EX_APPWINDOW gives back before the window is shown; and Qt shows a tool window without activating it.
Qt::WindowType platformWindowType()
{
    return Qt::Tool;
}

void showActive(QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    window.show();
    window.activateWindow();
}
#else
// X11 and Wayland: a normal top-level window. A tool window would be a utility window transient for the
// application, which task bars and window switchers leave out: once covered, or minimized where the window
// manager still offers that, it could not be found again.
Qt::WindowType platformWindowType()
{
    return Qt::Window;
}

void showActive(QWidget& window)
{
    window.show();
}
#endif

void showModal(QDialog* dialog, std::function<void()> dismissed)
{
    const std::unique_ptr<QDialog> owned(dialog);
    owned->exec();
    dismissed();
}

int run(std::unique_ptr<QApplication> application, std::unique_ptr<QWidget> window)
{
    const int exitCode = QApplication::exec();
    // The window before the application it belongs to.
    window.reset();
    application.reset();
    return exitCode;
}

} // namespace tavrin
