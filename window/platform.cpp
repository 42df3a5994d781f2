// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"
#include "user_language.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_WASM
#include <QAccessible>
#include <QEvent>
#include <QObject>

#include <emscripten.h>

#include "page_fonts.h"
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

// Once main has returned, nothing runs QApplication::exec(), and Qt's quit on closing the last window, which
// only exec() honours, never comes. The page does what exec() would: a window that quits on close ends the
// program once it is closed, and the page then says so (its onExit).
class EndsWithWindow final : public QObject {
public:
    explicit EndsWithWindow(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the close has run, from a task of the browser's own: the program's end unwinds the stack it
        // is called on, which must not hold Qt's event handling.
        if (watched == &m_window && event->type() == QEvent::Close)
            emscripten_async_call(&EndsWithWindow::endIfClosed, &m_window, 0);
        return false;
    }

private:
    static void endIfClosed(void* window)
    {
        const auto* closed = static_cast<QWidget*>(window);
        if (!closed->isVisible() && closed->testAttribute(Qt::WA_QuitOnClose))
            emscripten_force_exit(0);
    }

    QWidget& m_window;
};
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
    // A page has no fonts but those the program brings (page_fonts.h), and the window's text takes the size
    // a Linux desktop gives it, where Qt's 12-point default for the page cuts "Coder" off. Both before the
    // window is made, whose controls take the application's font when they are made.
    tavrin::addFirstPaintFonts();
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

#ifdef Q_OS_WASM
// A page cannot wait inside a slot: the program runs only in the browser's event handlers, which must
// return. The dialog keeps its window from input while it is open, and says when it is done.
void showModal(QDialog* dialog, std::function<void()> dismissed)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QDialog::finished, dialog, [dismissed = std::move(dismissed)] { dismissed(); });
    dialog->open();
}

int run(std::unique_ptr<QApplication> application, std::unique_ptr<QWidget> window)
{
    // The browser runs the events once main has returned, for as long as the page is open; the program ends,
    // and the page says so, when the window is closed.
    static const std::unique_ptr<QApplication> pageApplication = std::move(application);
    static const std::unique_ptr<QWidget> pageWindow = std::move(window);
    new EndsWithWindow(*pageWindow);
    // What exec() does before its loop: the root of the accessibility tree, from which the page's screen
    // reader mirror is made once a screen reader asks for it.
    QAccessible::setRootObject(pageApplication.get());
    return 0;
}
#else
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
#endif

} // namespace tavrin
