/*
 * Finds a window's fields and button by object name for tests, enters text and clicks, and paints
 * widgets into images of one fixed pixel format.
 */
#include "window_probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace tavrin::testing {

QLineEdit& field(QWidget& window, const char* name)
{
    auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    // qFatal ends the run, so the reference returned below is never null.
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

} // namespace tavrin::testing
