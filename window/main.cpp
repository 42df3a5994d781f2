// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    tavrin::prepareApplication(application);
    Form1 form1;
    tavrin::showActive(form1);
    return QApplication::exec();
}
