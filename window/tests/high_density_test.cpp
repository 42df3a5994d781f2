// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at twice the logical resolution (run with QT_SCALE_FACTOR=2): everything is exactly twice as
// large in device pixels, and the texts still fit their fields.
#include "form1.h"
#include "form1_probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavrin::testing;

// All tests share one window, built with the test object after QTEST_MAIN has made the
// application. Text left in a field by one row is still there for the next, which is harmless
// because textFitsInside clears the field first.
class HighDensityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlIsTwiceItsLogicalSize_data();
    void everyControlIsTwiceItsLogicalSize();
    void textStaysInsideItsField_data();
    void textStaysInsideItsField();

private:
    // Dismisses an overflow at once, so no message box can hold up the run.
    Form1 m_form{[](QWidget&, const std::function<void()>& dismissed) { dismissed(); }};
};

void HighDensityTest::initTestCase()
{
    m_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_form));
    // Stops the run early if the scale factor was not set: when initTestCase fails, QtTest skips
    // the remaining tests.
    QCOMPARE(m_form.devicePixelRatio(), 2.0);
}

void HighDensityTest::everyControlIsTwiceItsLogicalSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("logicalSize");
    QTest::newRow("Form1") << "Form1" << QSize(298, 61);
    QTest::newRow("Text1") << "Text1" << QSize(185, 24);
    QTest::newRow("Command1") << "Command1" << QSize(37, 25);
    QTest::newRow("Text2") << "Text2" << QSize(59, 25);
    QTest::newRow("Text3") << "Text3" << QSize(185, 23);
    QTest::newRow("Text4") << "Text4" << QSize(59, 25);
}

void HighDensityTest::everyControlIsTwiceItsLogicalSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, logicalSize);
    // findChild searches below the window and never returns the window itself, so Form1 needs its
    // own case.
    QWidget* control = name == "Form1" ? &m_form : m_form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->size(), logicalSize);
    // The logical size stays the same while the picture doubles: a 59x25 field is painted as
    // 118x50.
    QCOMPARE(renderedImage(*control).size(), logicalSize * 2);
}

void HighDensityTest::textStaysInsideItsField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Erreur in Text2") << "Text2"
                                     << "Erreur";
    QTest::newRow("largest sum in Text4") << "Text4"
                                          << "32767";
    QTest::newRow("word in Text1") << "Text1"
                                   << "Hello";
    QTest::newRow("encoded word in Text3") << "Text3"
                                           << "URYYB";
}

void HighDensityTest::textStaysInsideItsField()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QString where;
    // At ratio 2 the border that the text must keep clear of is 4 device pixels wide.
    QVERIFY2(textFitsInside(field(m_form, qPrintable(name)), text, where), qPrintable(where));
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
