// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "user_language.h"
#include "window_frame.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef Q_OS_WASM
    // A page has no fonts but those the program brings: the web build embeds the fields' face, and the rest
    // takes the size a Linux desktop gives it, where Qt's 12-point default for the page cuts "Coder" off.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
    // Ties the window to its desktop entry (the Wayland app id), for the icon and name a desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrin.TavrinA1"));
    tavrin::useUserLanguage(application);
    Form1 form1;
    tavrin::showActive(form1);
    return QApplication::exec();
}
