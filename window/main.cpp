// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "platform.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    auto application = std::make_unique<QApplication>(argc, argv);
    tavrin::prepareApplication(*application);
    auto form1 = std::make_unique<Form1>();
    tavrin::showActive(*form1);
    return tavrin::run(std::move(application), std::move(form1));
}
