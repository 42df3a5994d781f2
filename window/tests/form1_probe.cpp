// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace tavrin::testing {

// Looks through the whole tree under the window. A wrong name or type ends the run at qFatal, so
// callers use the reference without a null check.
QLineEdit& field(QWidget& window, const char* name)
{
    auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no field named %s", name);
    return *found;
}

QPushButton& coderButton(QWidget& window)
{
    auto* found = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!found)
        qFatal("no button named Command1");
    return *found;
}

void typeAndClick(QWidget& window, const QString& text)
{
    field(window, "Text1").setText(text);
    QTest::mouseClick(&coderButton(window), Qt::LeftButton);
}

QImage renderedImage(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool textFitsInside(QLineEdit& field, const QString& text, QString& message)
{
    constexpr int borderPixels = 2;
    field.clear();
    // The same widget is painted empty and then filled, so its border and background cancel out in
    // the comparison.
    const QImage blank = renderedImage(field);
    field.setText(text);
    const QImage written = renderedImage(field);

    // The text's ink is wherever the two renderings differ.
    QRect ink;
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) != written.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    // The pictures are in device pixels, so the border scales too: 2 at ratio 1, 4 at ratio 2.
    const int border = qRound(borderPixels * field.devicePixelRatio());
    // For a 59x25 field at ratio 1 this leaves x from 3 to 55 and y from 2 to 22.
    const QRect inside = blank.rect().adjusted(border + 1, border, -border - 1, -border);
    message = QStringLiteral("ink %1,%2 %3x%4 in a %5x%6 field")
                  .arg(ink.x())
                  .arg(ink.y())
                  .arg(ink.width())
                  .arg(ink.height())
                  .arg(blank.width())
                  .arg(blank.height());
    // Without any ink the check fails, so text that was never painted can't pass as fitting.
    return !ink.isEmpty() && inside.contains(ink);
}

} // namespace tavrin::testing
