// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "user_language.h"
#include "window_frame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Ties the window to its desktop entry (the Wayland app id), for the icon and name a desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrin.TavrinA1"));
    tavrin::useUserLanguage(application);
    Form1 form1;
    tavrin::showActive(form1);
    return QApplication::exec();
}
