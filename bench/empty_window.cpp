// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The startup floors: the smallest Qt Widgets program with a window of the same size and title, and (built
// with WITH_STOCK_CONTROLS) the same window holding the same five controls with Qt's default looks, which
// shows what Qt's text machinery costs any window that shows a text field.
#include <QApplication>
#include <QWidget>

#ifdef WITH_STOCK_CONTROLS
#include <QLineEdit>
#include <QPushButton>
#endif

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(" Tavrin A=1"));
    window.setFixedSize(298, 61);
#ifdef WITH_STOCK_CONTROLS
    (new QLineEdit(&window))->setGeometry(4, 4, 185, 24);
    (new QPushButton(QStringLiteral("Coder"), &window))->setGeometry(194, 18, 37, 25);
    (new QLineEdit(&window))->setGeometry(236, 4, 59, 25);
    (new QLineEdit(&window))->setGeometry(4, 34, 185, 23);
    (new QLineEdit(&window))->setGeometry(236, 32, 59, 25);
#endif
    window.show();
    return QApplication::exec();
}
