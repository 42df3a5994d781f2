// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a long text costs the input field: for each length, the time to set it into Text1 and to paste it,
// one paint of the field, and whether the event loop comes back to idle with the field focused and its
// cursor blinking. Not a test: it reports, it asserts nothing.
//
// The idle check runs a 10 ms probe timer for WATCH ms after the text is set. A probe that fires on time
// (within 5 ms) means the loop had nothing else to do; a late one is how late a key press would be
// handled. The main thread's CPU share over the second half of the watch shows whether the blink's
// repaints leave any time free.
//
// usage: long_text_benchmark [--lengths=N,N,...] [--watch-ms=MS] [--no-shaping] [--no-kerning]
//                            [--steady-cursor] [--focus-on-button] [--stock-field]
// --no-shaping, --no-kerning and --steady-cursor are the program-level changes that were tried; each
// changes what a user sees. --focus-on-button watches with the focus moved on to Command1, as Tab does.
// --stock-field measures the floor instead: a plain QLineEdit in Qt's default font and looks, with a
// button after it, in a plain window of the same size.
#include "form1.h"
#include "form1_layout.h"
#include "median.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<int> lengths{10'000, 100'000, 200'000, 400'000, 600'000, 800'000, 1'000'000, 1'200'000, 1'500'000};
    int watchMilliseconds = 4000;
    bool noShaping = false;
    bool noKerning = false;
    bool steadyCursor = false;
    bool focusOnButton = false;
    bool stockField = false;
};

Options parse(int argc, char* argv[])
{
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument.rfind("--lengths=", 0) == 0) {
            options.lengths.clear();
            for (const QString& length : QString::fromStdString(argument.substr(10)).split(u','))
                options.lengths.push_back(length.toInt());
        } else if (argument.rfind("--watch-ms=", 0) == 0) {
            options.watchMilliseconds = std::stoi(argument.substr(11));
        } else if (argument == "--no-shaping") {
            options.noShaping = true;
        } else if (argument == "--no-kerning") {
            options.noKerning = true;
        } else if (argument == "--steady-cursor") {
            options.steadyCursor = true;
        } else if (argument == "--focus-on-button") {
            options.focusOnButton = true;
        } else if (argument == "--stock-field") {
            options.stockField = true;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argument.c_str());
            std::exit(2);
        }
    }
    return options;
}

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template<typename Work>
double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Letters in the proportions of ordinary text, so that shaping and drawing see a realistic mix of glyphs.
QString lettersOfLength(int length)
{
    const QString pattern = QStringLiteral("TheQuickBrownFoxJumpsOverTheLazyDog");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    return text;
}

struct Watch {
    double firstOnTimeMilliseconds = -1; // when the loop was first seen idle, or -1
    double worstLateMilliseconds = 0; // over the second half of the watch
    double cpuShare = 0; // of the main thread, over the second half of the watch
};

// Runs the event loop for the given time with a 10 ms probe timer, as the user's session would run it.
Watch watchEventLoop(int milliseconds)
{
    constexpr double interval = 10;
    Watch watch;
    QElapsedTimer clock;
    clock.start();
    double previous = 0;
    double cpuAtHalf = -1;
    const double half = milliseconds / 2.0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(static_cast<int>(interval));
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const double late = now - previous - interval;
        previous = now;
        if (late <= 5 && watch.firstOnTimeMilliseconds < 0)
            watch.firstOnTimeMilliseconds = now;
        if (now >= half) {
            if (cpuAtHalf < 0)
                cpuAtHalf = threadCpuMilliseconds();
            else
                watch.worstLateMilliseconds = std::max(watch.worstLateMilliseconds, late);
        }
    });
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    probe.start();
    const double wallAtStart = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    loop.exec();
    const double wallAtEnd = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (cpuAtHalf >= 0)
        watch.cpuShare = (threadCpuMilliseconds() - cpuAtHalf) / std::max(1.0, wallAtEnd - std::max(half, wallAtStart));
    return watch;
}

void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);
    QApplication application(argc, argv);
    if (options.steadyCursor)
        QApplication::setCursorFlashTime(0);

    std::unique_ptr<QWidget> window;
    QLineEdit* field = nullptr;
    if (options.stockField) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(tavrin::form1Layout::clientSize);
        field = new QLineEdit(window.get());
        field->setGeometry(tavrin::form1Layout::text1);
        field->setMaxLength(std::numeric_limits<int>::max());
        (new QPushButton(QStringLiteral("Coder"), window.get()))->setGeometry(tavrin::form1Layout::command1);
    } else {
        window = std::make_unique<Form1>([](QWidget&, const std::function<void()>& dismissed) { dismissed(); });
        field = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
    }
    QWidget& form = *window;
    QLineEdit& text1 = *field;
    form.show();
    form.activateWindow();
    text1.setFocus();
    if (options.noShaping || options.noKerning) {
        QFont font = text1.font();
        if (options.noShaping)
            font.setStyleStrategy(QFont::PreferNoShaping);
        if (options.noKerning)
            font.setKerning(false);
        text1.setFont(font);
    }
    QElapsedTimer waited;
    waited.start();
    while (!(form.isActiveWindow() && text1.hasFocus()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    const char* focused = "no";
    if (text1.hasFocus())
        focused = options.focusOnButton ? "yes, but the button has it while watching" : "yes";
    std::printf("%s, platform %s, field focused: %s, cursor flash time %d ms%s%s\n",
        options.stockField ? "stock QLineEdit" : "tavrin's Text1",
        qPrintable(QGuiApplication::platformName()),
        focused,
        QApplication::cursorFlashTime(),
        options.noShaping ? ", PreferNoShaping" : "",
        options.noKerning ? ", kerning off" : "");
    std::printf("%10s %10s %10s %10s %20s %12s %10s %12s\n",
        "letters",
        "set, ms",
        "paste, ms",
        "paint, ms",
        "idle at, ms (<=2 s)",
        "worst late",
        "busy",
        "clear, ms");

    for (const int length : options.lengths) {
        const QString text = lettersOfLength(length);

        QGuiApplication::clipboard()->setText(text);
        text1.clear();
        settle();
        const double paste = millisecondsOf([&] { text1.paste(); });
        text1.clear();
        settle();

        const double set = millisecondsOf([&] { text1.setText(text); });
        std::vector<double> paints;
        for (int round = 0; round < 3; ++round)
            paints.push_back(millisecondsOf([&] { text1.repaint(); }));

        if (options.focusOnButton)
            text1.nextInFocusChain()->setFocus(Qt::TabFocusReason);
        const Watch watch = watchEventLoop(options.watchMilliseconds);
        if (options.focusOnButton)
            text1.setFocus(Qt::TabFocusReason);

        // What a user can always do: select all, then delete.
        const double clear = millisecondsOf([&] {
            text1.selectAll();
            text1.del();
        });
        settle();

        char idle[32];
        if (watch.firstOnTimeMilliseconds < 0)
            std::snprintf(idle, sizeof idle, "never (no)");
        else
            std::snprintf(idle,
                sizeof idle,
                "%.0f (%s)",
                watch.firstOnTimeMilliseconds,
                watch.firstOnTimeMilliseconds <= 2000 ? "yes" : "no");
        std::printf("%10d %10.1f %10.1f %10.1f %20s %9.0f ms %9.0f%% %12.1f\n",
            length,
            set,
            paste,
            tavrin::bench::median(paints),
            idle,
            watch.worstLateMilliseconds,
            watch.cpuShare * 100,
            clear);
        std::fflush(stdout);
    }
    return 0;
}
