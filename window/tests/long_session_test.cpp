// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window through a long session of random clicks: every result is checked against the reference
// formulation, and the process must stop growing once warmed up. The session runs in stages, one test
// function or row each, so that even under an emulator each stays inside QtTest's time limit per function.
#include "form1.h"
#include "form1_probe.h"
#include "reference_coder.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <random>

using namespace tavrin::testing;

namespace {

constexpr int clicks = 20000;
constexpr int warmUpClicks = 5000;
constexpr int clicksPerRow = 5000;
constexpr long allowedGrowthBytes = 1024 * 1024;

// The heap the program has in use, not its resident memory: freed memory that the allocator keeps, and pages
// the system has not yet taken back, make resident memory wander by megabytes from run to run (seen on
// Debian 13), and under qemu-user the process is the emulator, whose resident memory grows with the code it
// has translated. A leak grows the heap in use wherever it runs.
long heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

class InputMaker final {
public:
    std::u16string next()
    {
        switch (pick(0, 9)) {
        case 0:
            return {};
        case 1: // a letter run at one of the overflow limits, one way or the other
            return std::u16string(limitLength(), pick(0, 1) ? u'Z' : u'A') + (pick(0, 3) ? u"" : u"G");
        case 2: // letters with one non-letter somewhere among them
        {
            std::u16string text = letters(pick(1, 30));
            text.insert(static_cast<std::size_t>(pick(0, static_cast<int>(text.size()))), 1, nonLetter());
            return text;
        }
        case 3: // anything at all, surrogate halves and controls included
        {
            std::u16string text(static_cast<std::size_t>(pick(1, 8)), u' ');
            for (char16_t& unit : text)
                unit = static_cast<char16_t>(pick(0, 0xFFFF));
            return text;
        }
        default:
            return letters(pick(1, 40));
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::size_t limitLength()
    {
        static constexpr int limits[] = {1260, 1261, 2340, 2341, 32767, 32768};
        return static_cast<std::size_t>(limits[pick(0, 5)] + pick(-1, 1));
    }

    std::u16string letters(int count)
    {
        std::u16string text(static_cast<std::size_t>(count), u' ');
        for (char16_t& unit : text)
            unit = static_cast<char16_t>((pick(0, 1) ? u'a' : u'A') + pick(0, 25));
        return text;
    }

    char16_t nonLetter()
    {
        static constexpr char16_t units[]
            = {u' ', u'1', u'@', u'[', u'`', u'{', u'\u00E9', u'\u0141', u'\uFF21', u'\u212A', u'\xD83D'};
        return units[pick(0, 10)];
    }

    std::mt19937 m_random{20261218};
};

} // namespace

class LongSessionTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCodeUnitIsShownOnce();
    void everyClickMatchesTheReference_data();
    void everyClickMatchesTheReference();
    void memoryLevelsOff();

private:
    int m_overflowReports = 0;
    std::unique_ptr<Form1> m_form;
    InputMaker m_inputs;
    long m_memoryAfterWarmUp = 0;
};

void LongSessionTest::initTestCase()
{
    m_form = std::make_unique<Form1>([this](QWidget&, const std::function<void()>& dismissed) {
        ++m_overflowReports;
        dismissed();
    });
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Qt lays out every text it is given, and loads a fallback font for each new script on first sight; those
// caches grow with the scripts seen, not with the clicks. Showing it every code unit once first lets the
// memory check see the program's own growth alone.
void LongSessionTest::everyCodeUnitIsShownOnce()
{
    for (int first = 0; first < 0x10000; first += 0x1000) {
        QString everyUnit(0x1000, Qt::Uninitialized);
        for (int unit = 0; unit < 0x1000; ++unit)
            everyUnit[unit] = QChar(static_cast<char16_t>(first + unit));
        typeAndClick(*m_form, everyUnit);
    }
}

// The rows are one session, in order: each goes on from where the one before it stopped.
void LongSessionTest::everyClickMatchesTheReference_data()
{
    QTest::addColumn<int>("firstClick");
    QTest::addColumn<int>("lastClick");
    for (int first = 1; first <= clicks; first += clicksPerRow) {
        const int last = std::min(first + clicksPerRow - 1, clicks);
        QTest::addRow("clicks %d to %d", first, last) << first << last;
    }
}

void LongSessionTest::everyClickMatchesTheReference()
{
    QFETCH(int, firstClick);
    QFETCH(int, lastClick);
    for (int click = firstClick; click <= lastClick; ++click) {
        const std::u16string input = m_inputs.next();
        const int reportsBefore = m_overflowReports;
        typeAndClick(*m_form, QString::fromStdU16String(input));

        const tavrin::ClickOutcome actual{field(*m_form, "Text2").text().toStdU16String(),
            field(*m_form, "Text3").text().toStdU16String(),
            field(*m_form, "Text4").text().toStdU16String(),
            m_overflowReports != reportsBefore};
        if (!(actual == tavrin::reference::expectedAfterClick(input)))
            QFAIL(qPrintable(
                QStringLiteral("click %1 on a %2-unit input differs from the reference").arg(click).arg(input.size())));
        if (click == warmUpClicks)
            m_memoryAfterWarmUp = heapInUse();
    }
}

void LongSessionTest::memoryLevelsOff()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer holds freed memory in quarantine; the growth check needs a plain build");
#endif
#endif
    QVERIFY2(m_memoryAfterWarmUp != 0, "the session did not get past its warm-up");
    const long growth = heapInUse() - m_memoryAfterWarmUp;
    qInfo("the heap in use grew by %ld bytes over the last %d clicks", growth, clicks - warmUpClicks);
    QVERIFY2(growth <= allowedGrowthBytes, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
