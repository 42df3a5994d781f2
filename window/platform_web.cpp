// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// platform.h in a page (WebAssembly): the browser runs the events, and main returns to it.

#include "platform.h"
#include "page_fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QWidget>

#include <emscripten.h>

#include <utility>

namespace {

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

} // namespace

namespace tavrin {

std::unique_ptr<QApplication> makeApplication(int& argc, char* argv[])
{
    // A page has no fonts but those the program brings (page_fonts.h), and the window's text takes the size
    // a Linux desktop gives it, where Qt's 12-point default for the page cuts "Coder" off. Both before the
    // window is made, whose controls take the application's font when they are made.
    auto application = std::make_unique<QApplication>(argc, argv);
    tavrin::addFirstPaintFonts();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    return application;
}

// Qt draws the frame in HTML, and a normal top-level window would fill the whole page; a tool window keeps
// its size, with the title bar and close box.
Qt::WindowType platformWindowType()
{
    return Qt::Tool;
}

void showActive(QWidget& window)
{
    window.show();
}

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

} // namespace tavrin
