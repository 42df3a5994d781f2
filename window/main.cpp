// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "platform.h"
#include "user_language.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    auto application = tavrin::makeApplication(argc, argv);
    // Ties the window to its desktop entry (the Wayland app id), for the icon and name a desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrin.TavrinA1"));
    tavrin::useUserLanguage(*application);
    auto form1 = std::make_unique<Form1>();
    tavrin::showActive(*form1);
    return tavrin::run(std::move(application), std::move(form1));
}
