// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "form1_probe.h"
#include "result_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace tavrin::testing;

// QtTest runs the slots in declared order and wraps init and cleanup around each test function, or
// around each row where a _data slot supplies rows. A test therefore starts with a newly built
// window and a zero count, and can leave its fields in any state.
class Form1Test final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithFocusInTheInput();
    void hasAFixedFrameWithACloseBoxOnly();
    void controlsSitOnTheTwipGrid_data();
    void controlsSitOnTheTwipGrid();
    void tabVisitsEveryControlInOrder();
    void onlyTheInputTakesTyping();
    void enterInTheInputDoesNotRunTheCommand();
    void clickShowsTheResults_data();
    void clickShowsTheResults();
    void spaceOnTheButtonRunsTheCommand();
    void overflowIsReportedAndKeepsWhatWasWritten_data();
    void overflowIsReportedAndKeepsWhatWasWritten();
    void fieldsAreTwelvePointBold_data();
    void fieldsAreTwelvePointBold();
    void coloursHoldUnderEveryStyle_data();
    void coloursHoldUnderEveryStyle();
    void overflowMessageKeepsTheDesktopLooks();
    void resultsFitInsideTheSumFields_data();
    void resultsFitInsideTheSumFields();
    void iconIsFortyEightSquareInAtMost256Colours();
    void assistiveTechnologyHearsWhatEachControlHolds_data();
    void assistiveTechnologyHearsWhatEachControlHolds();
    void theWindowIsAFrameOfFiveControls();
    void clickAnnouncesTheResults_data();
    void clickAnnouncesTheResults();
    void resultFieldsAreReadableButNotWritable();
    // Runs the application's event loop to its end, so it comes last.
    void closingTheWindowEndsTheProgram();

private:
    std::unique_ptr<Form1> makeShownForm();

    std::unique_ptr<Form1> m_form;
    // Counts the calls to the reporter that makeShownForm hands to the window. It adds up over all
    // clicks within one test, so a second click that reports nothing leaves it unchanged.
    int m_overflowReports = 0;
};

// Builds the window with a reporter that counts the overflow and dismisses it at once, so no
// message box has to be answered during a click. The lambda holds this, so the window must not
// outlive the test object; as a member, it doesn't.
std::unique_ptr<Form1> Form1Test::makeShownForm()
{
    auto form = std::make_unique<Form1>([this](QWidget&, const std::function<void()>& dismissed) {
        ++m_overflowReports;
        dismissed();
    });
    form->show();
    // Failing to become active only gives a warning, because many tests work without it. Those
    // that read the focus widget then fail in their own comparisons.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

void Form1Test::init()
{
    m_overflowReports = 0;
    m_form = makeShownForm();
}

void Form1Test::cleanup()
{
    // Destroys the window between tests, so that no earlier one is still open when
    // closingTheWindowEndsTheProgram waits for the last window to close.
    m_form.reset();
}

void Form1Test::startsEmptyWithFocusInTheInput()
{
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY2(field(*m_form, name).text().isEmpty(), name);
    // Qt reports a focus widget only while one of the program's windows is active, which is why
    // makeShownForm waits for activation first.
    QCOMPARE(QApplication::focusWidget(), &field(*m_form, "Text1"));
}

void Form1Test::hasAFixedFrameWithACloseBoxOnly()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral(" Tavrin A=1"));
    QCOMPARE(m_form->size(), QSize(298, 61));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    const Qt::WindowFlags flags = m_form->windowFlags();
    // A normal top-level window: a tool window would be left out of task bars and window switchers.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // closingTheWindowEndsTheProgram depends on this attribute: without it, closing the window
    // would not count towards ending the event loop.
    QVERIFY(m_form->testAttribute(Qt::WA_QuitOnClose));
}

// The expected places are written in logical pixels, not computed from twips, so an error in the
// conversion shows up too. At fifteen twips to a pixel, Text1's 4,4 185x24 stands for 60,60
// 2775x360.
void Form1Test::controlsSitOnTheTwipGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Text1") << "Text1" << QRect(4, 4, 185, 24);
    QTest::newRow("Command1") << "Command1" << QRect(194, 18, 37, 25);
    QTest::newRow("Text2") << "Text2" << QRect(236, 4, 59, 25);
    QTest::newRow("Text3") << "Text3" << QRect(4, 34, 185, 23);
    QTest::newRow("Text4") << "Text4" << QRect(236, 32, 59, 25);
}

void Form1Test::controlsSitOnTheTwipGrid()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* control = m_form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void Form1Test::tabVisitsEveryControlInOrder()
{
    // Text1 stands at both ends: the first entry is where the focus already is, and the last shows
    // that the fifth Tab wraps round. The result fields are in the chain as well, so they can be
    // reached by keyboard.
    const QList<QWidget*> chain = {&field(*m_form, "Text1"),
        &coderButton(*m_form),
        &field(*m_form, "Text2"),
        &field(*m_form, "Text3"),
        &field(*m_form, "Text4"),
        &field(*m_form, "Text1")};
    for (qsizetype step = 1; step < chain.size(); ++step) {
        // The key goes to whichever widget has the focus now, so a wrong step is caught by the
        // comparison right after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chain[step]);
    }
}

void Form1Test::onlyTheInputTakesTyping()
{
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        QLineEdit& target = field(*m_form, name);
        target.setFocus();
        QTest::keyClicks(&target, "abc");
        // The keys are sent straight to the field, so an empty result means that the field itself
        // refused them, not that they went elsewhere.
        QCOMPARE(target.text(), target.objectName() == "Text1" ? QStringLiteral("abc") : QString());
    }
}

void Form1Test::enterInTheInputDoesNotRunTheCommand()
{
    QLineEdit& input = field(*m_form, "Text1");
    QTest::keyClicks(&input, "abc");
    // Return on the main keyboard and Enter on the number pad are different key codes, so both are
    // tried.
    QTest::keyClick(&input, Qt::Key_Return);
    QTest::keyClick(&input, Qt::Key_Enter);
    QVERIFY(field(*m_form, "Text2").text().isEmpty());
    // The click proves that the input would have given a result: a, b and c count 1 + 2 + 3 = 6.
    // The empty Text2 above therefore means that the command had not run.
    QTest::mouseClick(&coderButton(*m_form), Qt::LeftButton);
    QCOMPARE(field(*m_form, "Text2").text(), QStringLiteral("6"));
}

void Form1Test::clickShowsTheResults_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("encodedSum");
    QTest::newRow("empty") << ""
                           << "0"
                           << ""
                           << "0";
    // Letters count by place in the alphabet, whatever their case: 1 + 2 + 3 + 26 = 32. Moved on
    // by 13 and put in capitals they are N, O, P and M, or 14 + 15 + 16 + 13 = 58.
    QTest::newRow("mixed case") << "AbCz"
                                << "32"
                                << "NOPM"
                                << "58";
    // A single character that is not a letter, here the space, turns the sum into Erreur and
    // leaves the other two results empty.
    QTest::newRow("two words") << "Hello World"
                               << "Erreur"
                               << ""
                               << "";
    // The first letter is U+0141, whose low byte is 0x41, the code of A. Cutting it down to eight
    // bits would let it pass as a letter.
    QTest::newRow("non-Latin-1 letter") << QStringLiteral("\u0141odz") << "Erreur"
                                        << ""
                                        << "";
    // The second character takes two UTF-16 units, and neither of them is a letter.
    QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600") << "Erreur"
                                    << ""
                                    << "";
}

void Form1Test::clickShowsTheResults()
{
    QFETCH(QString, input);
    QFETCH(QString, sum);
    QFETCH(QString, encoded);
    QFETCH(QString, encodedSum);
    // An earlier result must not show through.
    typeAndClick(*m_form, QStringLiteral("Hello"));
    typeAndClick(*m_form, input);
    QCOMPARE(field(*m_form, "Text1").text(), input);
    QCOMPARE(field(*m_form, "Text2").text(), sum);
    QCOMPARE(field(*m_form, "Text3").text(), encoded);
    QCOMPARE(field(*m_form, "Text4").text(), encodedSum);
    // Erreur is an ordinary result shown in Text2, not an overflow, so the reporter must stay
    // silent for these rows.
    QCOMPARE(m_overflowReports, 0);
}

void Form1Test::spaceOnTheButtonRunsTheCommand()
{
    field(*m_form, "Text1").setText(QStringLiteral("abc"));
    coderButton(*m_form).setFocus();
    // A button clicks when Space is released, so the test needs the full press and release that
    // keyClick sends.
    QTest::keyClick(&coderButton(*m_form), Qt::Key_Space);
    QCOMPARE(field(*m_form, "Text3").text(), QStringLiteral("NOP"));
}

void Form1Test::overflowIsReportedAndKeepsWhatWasWritten_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("encoded");
    // The limit is that of a signed 16-bit number, 32767. 1261 times 26 is 32786 and passes it,
    // while 1260 times 26 is 32760 and would fit. The overflow comes before anything is written,
    // so the results stay empty.
    QTest::newRow("sum while validating") << QString(1261, u'Z') << ""
                                          << "";
    // Here the first sum fits, and Text2 and Text3 are written before the second overflows: N
    // counts 14, and 2341 times 14 is 32774. With 2340 letters it would be 32760.
    QTest::newRow("checksum") << QString(2341, u'A') << "2341" << QString(2341, u'N');
    // Both the length and the first sum land exactly on 32767 and are still accepted; only the
    // encoded sum goes over.
    QTest::newRow("longest input") << QString(32767, u'A') << "32767" << QString(32767, u'N');
    QTest::newRow("length") << QString(32768, u'A') << ""
                            << "";
    QTest::newRow("a million characters") << QString(1000000, u'a') << ""
                                          << "";
}

void Form1Test::overflowIsReportedAndKeepsWhatWasWritten()
{
    QFETCH(QString, input);
    QFETCH(QString, sum);
    QFETCH(QString, encoded);
    typeAndClick(*m_form, input);
    QCOMPARE(m_overflowReports, 1);
    // A QLineEdit holds 32767 characters by default and cuts off the rest. The size check shows
    // that Text1 takes the longer rows whole.
    QCOMPARE(field(*m_form, "Text1").text().size(), input.size());
    QCOMPARE(field(*m_form, "Text2").text(), sum);
    QCOMPARE(field(*m_form, "Text3").text(), encoded);
    // Text4 is empty in every row, since its sum is either never reached or is the one that
    // overflows.
    QVERIFY(field(*m_form, "Text4").text().isEmpty());

    // A second, ordinary click shows that the window still works after an overflow. The count
    // stays at 1, and NOP gives 14 + 15 + 16 = 45.
    typeAndClick(*m_form, QStringLiteral("abc"));
    QCOMPARE(m_overflowReports, 1);
    QCOMPARE(field(*m_form, "Text2").text(), QStringLiteral("6"));
    QCOMPARE(field(*m_form, "Text3").text(), QStringLiteral("NOP"));
    QCOMPARE(field(*m_form, "Text4").text(), QStringLiteral("45"));
}

void Form1Test::fieldsAreTwelvePointBold_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QTest::newRow(name) << name;
}

void Form1Test::fieldsAreTwelvePointBold()
{
    QFETCH(QString, name);
    // The temporary bytes behind qPrintable last until the end of this statement, which is long
    // enough for the lookup.
    const QFont font = field(*m_form, qPrintable(name)).font();
    QCOMPARE(font.pointSizeF(), 12.0);
    QVERIFY(font.bold());
    // As drawn: at 96 dots per inch, 12 points are 16 pixels.
    QCOMPARE(QFontInfo(font).pixelSize(), qRound(12.0 * m_form->logicalDpiY() / 72.0));
}

void Form1Test::coloursHoldUnderEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    // The rows depend on the styles installed where the test runs, so their number can differ
    // between machines.
    for (const QString& style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void Form1Test::coloursHoldUnderEveryStyle()
{
    QFETCH(QString, style);
    QApplication::setStyle(style);
    // Replaces the window from init with one built under the new style. The style belongs to the
    // application and stays set for the tests that follow.
    m_form = makeShownForm();
    typeAndClick(*m_form, QStringLiteral("a"));
    const QImage image = renderedImage(*m_form);

    const QColor windowBlue(0, 0, 128);
    const QColor fieldCyan(0, 192, 192);
    const QColor buttonViolet(128, 128, 255);
    QCOMPARE(image.pixelColor(1, 1), windowBlue);
    // The last pixel of the 298x61 window; 1,1 above is near the opposite corner. The third point,
    // 191,30, lies in the gap between Text1, which ends at x 188, and Command1, which starts at
    // 194.
    QCOMPARE(image.pixelColor(297, 60), windowBlue);
    QCOMPARE(image.pixelColor(191, 30), windowBlue);
    // Right-hand ends of the fields, clear of their left-aligned text.
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        const QRect area = field(*m_form, name).geometry();
        // QRect::right is the last column inside the rectangle. Text1 ends at 4 + 185 - 1 = 188,
        // so the sample is taken at 184, inside the 2-pixel border.
        QCOMPARE(image.pixelColor(area.right() - 4, area.center().y()), fieldCyan);
    }
    const QRect button = coderButton(*m_form).geometry();
    QCOMPARE(image.pixelColor(button.left() + 4, button.top() + 4), buttonViolet);
    QCOMPARE(image.pixelColor(button.right() - 4, button.bottom() - 4), buttonViolet);
}

void Form1Test::overflowMessageKeepsTheDesktopLooks()
{
    // The window's own report: its box is a child of the window, so a rule of the window's style sheet could
    // reach it. It is looked at while it is up, from the event loop its modal run spins, then dismissed.
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QImage button;
    QImage box;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &form, [&] {
        auto* report = form.findChild<QMessageBox*>();
        // The box may be found before it has a native window or is on screen. The timer then tries
        // again 10 ms later, so the pictures are taken only of an exposed box.
        if (!report || !report->windowHandle() || !report->windowHandle()->isExposed())
            return;
        watch.stop();
        button = renderedImage(*report->button(QMessageBox::Ok));
        box = renderedImage(*report);
        // Accepting comes last, since it ends the modal run and the pictures need the box still
        // open.
        report->accept();
    });
    watch.start(10);
    // Should the box never be dismissed, this ends its run, and the test fails for want of its pictures.
    QTimer::singleShot(10000, &form, [&form] {
        if (auto* report = form.findChild<QMessageBox*>())
            report->reject();
    });
    // The click does not return until the box has been dismissed, so both timers must be running
    // before it. 1261 times Z overflows the first sum.
    typeAndClick(form, QString(1261, u'Z'));
    QVERIFY2(!button.isNull(), "no message box came up over the window");

    int violetPixels = 0;
    // Adds one for each pixel of the violet that the window's own button has. A single one would
    // mean that the style sheet had reached the box's button.
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            violetPixels += button.pixelColor(x, y) == QColor(128, 128, 255);
    QCOMPARE(violetPixels, 0);
    QVERIFY(box.pixelColor(1, 1) != QColor(0, 0, 128));
}

// Erreur is tried in Text2 alone, because Text4 stays empty when the input is refused. 32767 is
// the highest value a sum can reach before it counts as an overflow.
void Form1Test::resultsFitInsideTheSumFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Erreur in Text2") << "Text2"
                                     << "Erreur";
    QTest::newRow("largest sum in Text2") << "Text2"
                                          << "32767";
    QTest::newRow("largest sum in Text4") << "Text4"
                                          << "32767";
}

void Form1Test::resultsFitInsideTheSumFields()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QString where;
    QVERIFY2(textFitsInside(field(*m_form, qPrintable(name)), text, where), qPrintable(where));
}

void Form1Test::iconIsFortyEightSquareInAtMost256Colours()
{
    const QImage icon(QStringLiteral(":/icons/tavrin.xpm"));
    QCOMPARE(icon.size(), QSize(48, 48));
    // colorCount is 0 for an image without a colour table, so the lower bound requires an indexed
    // picture. A resource that failed to load would already fail on its size.
    QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 256);
    QVERIFY(!m_form->windowIcon().isNull());
}

void Form1Test::assistiveTechnologyHearsWhatEachControlHolds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("describedAs");
    QTest::newRow("Text1") << "Text1"
                           << "Word"
                           << "word to code";
    QTest::newRow("Command1") << "Command1"
                              << "Coder"
                              << "Codes the word";
    QTest::newRow("Text2") << "Text2"
                           << "Letter sum"
                           << "letter sum";
    QTest::newRow("Text3") << "Text3"
                           << "Encoded word"
                           << "ROT13";
    QTest::newRow("Text4") << "Text4"
                           << "Encoded letter sum"
                           << "encoded word";
}

void Form1Test::assistiveTechnologyHearsWhatEachControlHolds()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, describedAs);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The description need only contain the given words, so the rest of its wording can change
    // without breaking the test; the name above must match exactly.
    QVERIFY2(accessible->text(QAccessible::Description).contains(describedAs),
        qPrintable(accessible->text(QAccessible::Description)));
}

void Form1Test::theWindowIsAFrameOfFiveControls()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral(" Tavrin A=1"));
    QStringList children;
    for (int index = 0; index < window->childCount(); ++index)
        children.append(window->child(index)->object()->objectName());
    // The list is exact in content and order, and matches the Tab order. The window's
    // ResultAnnouncer must therefore not show up among the frame's children.
    QCOMPARE(children, QStringList({"Text1", "Command1", "Text2", "Text3", "Text4"}));
}

// The announcement joins the accessible names of the result fields with their contents and leaves
// out empty ones: abc1 gives just the first sum, and empty input skips the encoded word. For Hello
// the sums are 8 + 5 + 12 + 12 + 15 = 52 and 21 + 18 + 25 + 25 + 2 = 91.
void Form1Test::clickAnnouncesTheResults_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("announced");
    QTest::newRow("letters") << "Hello"
                             << "Letter sum 52, Encoded word URYYB, Encoded letter sum 91";
    QTest::newRow("not a letter") << "abc1"
                                  << "Letter sum Erreur";
    QTest::newRow("empty") << ""
                           << "Letter sum 0, Encoded letter sum 0";
    QTest::newRow("overflow while validating") << QString(1261, u'Z') << "The results were emptied";
    QTest::newRow("overflow in the checksum") << QString(2341, u'A') << "Letter sum 2341, Encoded word 2341 characters";
    // Up to 80 characters a result is read out; past that, only its length.
    QTest::newRow("longest result read out") << QString(80, u'a')
                                             << "Letter sum 80, Encoded word " + QString(80, u'N') + ", Encoded letter sum 1120";
    QTest::newRow("shortest result given by its length") << QString(81, u'a')
                                                         << "Letter sum 81, Encoded word 81 characters, Encoded letter sum 1134";
}

void Form1Test::clickAnnouncesTheResults()
{
    QFETCH(QString, input);
    QFETCH(QString, announced);
    // Qt passes the notification's showing on to a screen reader only when one runs (the screen-reader
    // test hears it); here its text is read where the reader reads it.
    QAccessibleInterface* notification
        = QAccessible::queryAccessibleInterface(m_form->findChild<tavrin::ResultAnnouncer*>());
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    typeAndClick(*m_form, input);
    QCOMPARE(notification->text(QAccessible::Name), announced);
}

void Form1Test::resultFieldsAreReadableButNotWritable()
{
    typeAndClick(*m_form, QStringLiteral("Hello"));
    for (const char* name : {"Text2", "Text3", "Text4"}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field(*m_form, name));
        QVERIFY2(!accessible->editableTextInterface(), name);
        QVERIFY2(accessible->state().readOnly && !accessible->state().editable, name);
    }
    QVERIFY(QAccessible::queryAccessibleInterface(&field(*m_form, "Text1"))->editableTextInterface());

    // Reading, selecting and the characters' places, which screen readers use to follow the mouse.
    QLineEdit& encoded = field(*m_form, "Text3");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&encoded)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 5);
    // The end offset is not included: in URYYB, 1 to 3 covers R and the first Y.
    QCOMPARE(text->text(1, 3), QStringLiteral("RY"));
    text->setSelection(0, 1, 4);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 4));
    // characterRect answers in screen coordinates, so the field's area is moved there before the
    // two are compared.
    const QRect fieldArea(encoded.mapToGlobal(QPoint(0, 0)), encoded.size());
    int previousRight = fieldArea.left();
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(fieldArea.contains(character), qPrintable(QString::number(offset)));
        // Characters must run from left to right, but one may begin up to a pixel before the last
        // column of its neighbour, which leaves room for rounding.
        QVERIFY(character.left() >= previousRight - 1);
        // The point lies a quarter of the width left of the centre. A lookup that picks the
        // nearest gap between characters could go either way at the centre itself; here the
        // character's own start is nearer.
        QCOMPARE(text->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)), offset);
        previousRight = character.right();
    }
}

void Form1Test::closingTheWindowEndsTheProgram()
{
    // A zero timer fires only once the event loop runs, so the close happens inside exec. It is
    // then the last open window, and closing it ends the loop with status 0.
    QTimer::singleShot(0, m_form.get(), &QWidget::close);
    // Should the window fail to end the event loop, this one ends it with a failing status.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
