// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One window through a long session of random clicks: every result is checked against the reference
// formulation, and the process must stop growing once warmed up.
#include "form1.h"
#include "form1_probe.h"
#include "reference_coder.h"

#include <QLineEdit>
#include <QTest>

#include <fstream>
#include <random>
#include <unistd.h>

using namespace tavrin::testing;

namespace {

constexpr int clicks = 20000;
constexpr int warmUpClicks = 5000;
constexpr long allowedGrowthBytes = 1024 * 1024;

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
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
    void everyClickMatchesTheReferenceAndMemoryLevelsOff();
};

void LongSessionTest::everyClickMatchesTheReferenceAndMemoryLevelsOff()
{
    int overflowReports = 0;
    Form1 form([&overflowReports](QWidget&) { ++overflowReports; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Qt lays out every text it is given, and loads a fallback font for each new script on first sight;
    // those caches grow with the scripts seen, not with the clicks. Showing it every code unit once
    // first lets the memory check below see the program's own growth alone.
    for (int first = 0; first < 0x10000; first += 0x1000) {
        QString everyUnit(0x1000, Qt::Uninitialized);
        for (int unit = 0; unit < 0x1000; ++unit)
            everyUnit[unit] = QChar(static_cast<char16_t>(first + unit));
        typeAndClick(form, everyUnit);
    }

    InputMaker inputs;
    long residentAfterWarmUp = 0;
    for (int click = 1; click <= clicks; ++click) {
        const std::u16string input = inputs.next();
        const int reportsBefore = overflowReports;
        typeAndClick(form, QString::fromStdU16String(input));

        const tavrin::ClickOutcome actual{field(form, "Text2").text().toStdU16String(),
            field(form, "Text3").text().toStdU16String(),
            field(form, "Text4").text().toStdU16String(),
            overflowReports != reportsBefore};
        if (!(actual == tavrin::reference::expectedAfterClick(input)))
            QFAIL(qPrintable(
                QStringLiteral("click %1 on a %2-unit input differs from the reference").arg(click).arg(input.size())));
        if (click == warmUpClicks)
            residentAfterWarmUp = residentBytes();
    }

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer holds freed memory in quarantine; the growth check needs a plain build");
#endif
#endif
    const long growth = residentBytes() - residentAfterWarmUp;
    qInfo("resident memory grew by %ld bytes over the last %d clicks", growth, clicks - warmUpClicks);
    QVERIFY2(growth <= allowedGrowthBytes, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
