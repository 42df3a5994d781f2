// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"
#include "user_language.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows: a tool window has the narrow caption, but no task-bar button and no Alt+Tab entry, which
// WS_EX_APPWINDOW gives back; and Qt shows a tool window without activating it.
constexpr Qt::WindowType frameType = Qt::Tool;

void beforeShowing(QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}

void afterShowing(QWidget& window)
{
    window.activateWindow();
}
#elif defined(Q_OS_WASM)
// A page: Qt draws the frame in HTML, and a normal top-level window would fill the whole page; a tool window
// keeps its size, with the title bar and close box.
constexpr Qt::WindowType frameType = Qt::Tool;

void beforeShowing(QWidget&)
{
}

void afterShowing(QWidget&)
{
}
#else
// X11 and Wayland: a normal top-level window. A tool window would be a utility window transient for the
// application, which task bars and window switchers leave out: once covered, or minimized where the window
// manager still offers that, it could not be found again.
constexpr Qt::WindowType frameType = Qt::Window;

void beforeShowing(QWidget&)
{
}

void afterShowing(QWidget&)
{
}
#endif

} // namespace

namespace tavrin {

void prepareApplication(QApplication& application)
{
#ifdef Q_OS_WASM
    // A page has no fonts but those the program brings: the web build embeds the fields' face, and the rest
    // takes the size a Linux desktop gives it, where Qt's 12-point default for the page cuts "Coder" off.
    // Both before the window is made, whose controls take the application's font when they are made.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
    // Ties the window to its desktop entry (the Wayland app id), for the icon and name a desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrin.TavrinA1"));
    useUserLanguage(application);
}

void setWindowFrame(QWidget& window)
{
    // No minimize and no maximize box (on X11, in the Motif hints): a window manager that honours the hints
    // offers neither, and none offers maximizing a window of fixed size.
    window.setWindowFlags(frameType | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A tool window does not end the program when closed unless told to.
    window.setAttribute(Qt::WA_QuitOnClose);
}

void showActive(QWidget& window)
{
    beforeShowing(window);
    window.show();
    afterShowing(window);
}

} // namespace tavrin
