// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user's click costs, beside the least any window could spend showing the same change.
//
// For each input length there are two inputs of that length whose results differ, and every step
// swaps Text1 from one to the other, so each result field's text changes as it does when a user types a
// new word and clicks. The click is then Command1's click on a real Form1 (offscreen unless the caller
// picks a platform), followed by the window's repaint. Its floor does the same visible work with the least
// code: the same new Text1, the click's final texts put into the same three fields with one setText each,
// and the same repaint. The two take turns on one window and report their typical steps as counters. The
// core is the command alone on in-memory fields, reported beside. The run ends with a table of click /
// floor per length.
#include "coder_command.h"
#include "form1.h"
#include "in_memory_fields.h"
#include "median.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int lengths[] = {1, 64, 4368, 32767, 32768};

std::u16string repeated(std::u16string_view pattern, int length)
{
    std::u16string text;
    while (static_cast<int>(text.size()) < length)
        text += pattern;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Two inputs of the given length whose results differ, field by field, wherever any input of that length
// can differ. "AN..." and "NA...B" both pass (4368 letters of them is about the most whose two sums stay
// within 32767) and differ in all three fields. At 32767 letters only A or a passes validation, and its
// checksum overflows, so the pair is that and an error at the last letter: Text2 and Text3 change, Text4 is
// empty either way. At 32768 the length overflows and every field stays empty.
std::array<std::u16string, 2> inputPair(int length)
{
    if (length == 1)
        return {u"A", u"B"};
    if (length == 32767)
        return {repeated(u"A", length), repeated(u"A", length - 1) + u" "};
    if (length == 32768)
        return {repeated(u"A", length), repeated(u"N", length)};
    std::u16string second = repeated(u"NA", length);
    second.back() = u'B';
    return {repeated(u"AN", length), second};
}

QString qString(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

void coreCommand(benchmark::State& state)
{
    const auto inputs = inputPair(static_cast<int>(state.range(0)));
    std::array<tavrin::InMemoryFields, 2> fields{tavrin::InMemoryFields(inputs[0]), tavrin::InMemoryFields(inputs[1])};
    tavrin::CoderState coderState;
    std::size_t next = 0;
    for (auto _ : state) {
        try {
            tavrin::runCoderCommand(fields[next], coderState);
        } catch (const tavrin::OverflowError&) {
        }
        benchmark::DoNotOptimize(fields[next].text3Value.data());
        next = 1 - next;
    }
}

// A shown and exposed Form1, whose overflow report does nothing; both inputs as the window would hold them,
// and the texts a click on each leaves in the result fields (worked out by the command itself, before
// any timing), for the floor.
struct WindowUnderTest {
    explicit WindowUnderTest(int length)
        : form([](QWidget&, const std::function<void()>& dismissed) { dismissed(); })
    {
        const auto pair = inputPair(length);
        for (std::size_t index = 0; index < 2; ++index) {
            inputs[index] = qString(pair[index]);
            tavrin::InMemoryFields fields(pair[index]);
            tavrin::CoderState coderState;
            const tavrin::ClickOutcome outcome = tavrin::clickOnce(fields, coderState);
            results[index] = {qString(outcome.text2), qString(outcome.text3), qString(outcome.text4)};
        }
        form.show();
        // Until the window system exposes the window, repaint() paints nothing.
        while (!(form.windowHandle() && form.windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Where a mouse click leaves the focus; a focused Text1 would also answer the input method's
        // queries on every setText.
        button.setFocus();
    }
    QLineEdit& field(const char* name) { return *form.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    Form1 form;
    std::array<QString, 2> inputs;
    std::array<std::array<QString, 3>, 2> results;
    QLineEdit& text1 = field("Text1");
    QLineEdit& text2 = field("Text2");
    QLineEdit& text3 = field("Text3");
    QLineEdit& text4 = field("Text4");
    QPushButton& button = *form.findChild<QPushButton*>(QStringLiteral("Command1"));
};

// One user's click: the new word in Text1, Command1's click, and the repaint that shows the results.
void clickStep(WindowUnderTest& window, std::size_t input)
{
    window.text1.setText(window.inputs[input]);
    window.button.click();
    window.form.repaint();
}

// The same visible change with the least code: the same new Text1, the click's final texts put into the
// same fields with one setText each, the same repaint.
void floorStep(WindowUnderTest& window, std::size_t input)
{
    window.text1.setText(window.inputs[input]);
    window.text2.setText(window.results[input][0]);
    window.text3.setText(window.results[input][1]);
    window.text4.setText(window.results[input][2]);
    window.form.repaint();
}

// The click and its floor in turns on one window: the inputs alternate every step, so every field's text
// changes every step, and the steps go click, floor, floor, click, so that each side meets either input
// as often, after either side. Both then meet the same window, heap, font caches and machine load, which
// separate runs of a few dozen 20 ms steps do not. Reports each side's typical step as a counter.
void clickBesideFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    WindowUnderTest window(static_cast<int>(state.range(0)));
    // Step times by side (click, floor) and input: the two inputs can cost very differently (at 32767
    // letters one of them fills Text3, the other empties it), so each gets its own median.
    std::array<std::array<std::vector<double>, 2>, 2> times;
    const auto timeStep = [&](bool isClick, std::size_t input) {
        const Clock::time_point start = Clock::now();
        if (isClick)
            clickStep(window, input);
        else
            floorStep(window, input);
        times[isClick ? 0 : 1][input].push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    bool clickFirst = true;
    for (auto _ : state) {
        timeStep(clickFirst, 0);
        timeStep(!clickFirst, 1);
        clickFirst = !clickFirst;
    }
    // A step's typical cost: the mean of the two inputs' medians.
    const auto typical = [&](std::size_t side) {
        const auto& bySide = times[side];
        if (bySide[0].empty() || bySide[1].empty())
            return bySide[0].empty() ? tavrin::bench::median(bySide[1]) : tavrin::bench::median(bySide[0]);
        return (tavrin::bench::median(bySide[0]) + tavrin::bench::median(bySide[1])) / 2;
    };
    state.counters["click_us"] = typical(0);
    state.counters["floor_us"] = typical(1);
    state.counters["click/floor"] = typical(0) / typical(1);
}

void eachLength(benchmark::internal::Benchmark* benchmark)
{
    for (const int length : lengths)
        benchmark->Arg(length);
}

BENCHMARK(coreCommand)->Apply(eachLength);
BENCHMARK(clickBesideFloor)->Apply(eachLength)->Unit(benchmark::kMillisecond);

// Prints the usual console table, then click / floor per length with the core beside. With repetitions,
// each figure is the median over them, and click / floor the median of each repetition's own ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; a single run stands for itself.
        for (const Run& run : runs) {
            if (failed(run))
                continue;
            const bool single = run.run_type == Run::RT_Iteration && !m_figures.contains(run.run_name.str());
            if (single || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
                m_figures[run.run_name.str()] = figures(run);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf(
            "\n%-8s %14s %14s %12s %14s %12s\n", "letters", "click", "floor", "click/floor", "core", "core/click");
        for (const int length : lengths) {
            const Figures side = figure("clickBesideFloor", length);
            const Figures core = figure("coreCommand", length);
            if (side.click > 0 && side.floor > 0 && core.time > 0)
                std::printf("%-8d %11.1f us %11.1f us %12.3f %11.2f us %12.3f\n",
                    length,
                    side.click,
                    side.floor,
                    side.ratio,
                    core.time / 1000,
                    core.time / 1000 / side.click);
        }
    }

private:
    struct Figures {
        double time = 0; // nanoseconds per iteration
        double click = 0; // microseconds, median step
        double floor = 0;
        double ratio = 0; // click / floor within each repetition
    };

    // Google Benchmark 1.8 replaced the run's error_occurred flag with skipped; Debian 12 has 1.7.
    template <typename R>
    static bool failed(const R& run)
    {
        if constexpr (requires { run.skipped; })
            return run.skipped;
        else
            return run.error_occurred;
    }

    static Figures figures(const Run& run)
    {
        // The core reports no counters; its figures stay 0.
        const auto counter = [&run](const char* name) {
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? 0.0 : found->second.value;
        };
        return {run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9,
            counter("click_us"),
            counter("floor_us"),
            counter("click/floor")};
    }

    Figures figure(const char* name, int length) const
    {
        const auto found = m_figures.find(std::string(name) + "/" + std::to_string(length));
        return found == m_figures.end() ? Figures{} : found->second;
    }

    std::map<std::string, Figures> m_figures;
};

} // namespace

int main(int argc, char* argv[])
{
    // Widgets are measured without a display, unless the caller picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
