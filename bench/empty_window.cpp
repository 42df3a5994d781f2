// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The startup floors: the smallest Qt Widgets program with a window of the same size and title, and (built
// with WITH_STOCK_CONTROLS) the same window holding the same five controls with Qt's default looks, which
// shows what Qt's text machinery costs any window that shows a text field. Size and places are Form1's own.
#include "form1_layout.h"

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
    window.setFixedSize(tavrin::form1Layout::clientSize);
#ifdef WITH_STOCK_CONTROLS
    (new QLineEdit(&window))->setGeometry(tavrin::form1Layout::text1);
    (new QPushButton(QStringLiteral("Coder"), &window))->setGeometry(tavrin::form1Layout::command1);
    (new QLineEdit(&window))->setGeometry(tavrin::form1Layout::text2);
    (new QLineEdit(&window))->setGeometry(tavrin::form1Layout::text3);
    (new QLineEdit(&window))->setGeometry(tavrin::form1Layout::text4);
#endif
    window.show();
    return QApplication::exec();
}
