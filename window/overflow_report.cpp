// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overflow_report.h"
#include "platform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace tavrin {

void showOverflowMessage(QWidget& window, std::function<void()> dismissed)
{
    auto* box = new QMessageBox(QMessageBox::Critical,
        window.windowTitle(),
        QCoreApplication::translate("tavrin::OverflowReport",
            "A length or a letter sum went past 32767, so the results stop there; the program goes on."),
        QMessageBox::Ok,
        &window);
    // The box's icon is a label holding a picture; without a name a screen reader has nothing to say for it.
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            label->setAccessibleName(QCoreApplication::translate("tavrin::OverflowReport", "Error"));
    }
    showModal(box, std::move(dismissed));
}

} // namespace tavrin
