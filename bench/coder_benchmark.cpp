// What a user's click costs, beside the least any window could spend showing the same change.
//
// For each input length there are two inputs of that length whose results differ, and every iteration
// swaps Text1 from one to the other, so each result field's text changes as it does when a user types a
// new word and clicks. The click is then Command1's click on a real Form1 (offscreen unless the caller
// picks a platform), followed by the window's repaint. Its floor does the same visible work with the least
// code: the same new Text1, the click's final texts put into the same three fields with one setText each,
// and the same repaint. The core is the command alone on in-memory fields, reported beside. The run ends
// with a table of click / floor per length.
#include "coder_command.h"
#include "form1.h"
#include "in_memory_fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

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

// A shown Form1, whose overflow report does nothing, and both inputs as the window would hold them.
struct WindowUnderTest {
    explicit WindowUnderTest(int length)
        : form([](QWidget&) {})
    {
        const auto pair = inputPair(length);
        inputs = {qString(pair[0]), qString(pair[1])};
        form.show();
    }
    QLineEdit& field(const char* name) { return *form.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    Form1 form;
    std::array<QString, 2> inputs;
    QLineEdit& text1 = field("Text1");
    QLineEdit& text2 = field("Text2");
    QLineEdit& text3 = field("Text3");
    QLineEdit& text4 = field("Text4");
    QPushButton& button = *form.findChild<QPushButton*>(QStringLiteral("Command1"));
};

void click(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        window.text1.setText(window.inputs[next]);
        window.button.click();
        window.form.repaint();
        next = 1 - next;
    }
}

void floorOfClick(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    // The texts the click leaves, worked out once by the command itself, outside the timed loop.
    std::array<std::array<QString, 3>, 2> results;
    for (std::size_t index = 0; index < 2; ++index) {
        tavrin::InMemoryFields fields(window.inputs[index].toStdU16String());
        tavrin::CoderState coderState;
        const tavrin::ClickOutcome outcome = tavrin::clickOnce(fields, coderState);
        results[index] = {qString(outcome.text2), qString(outcome.text3), qString(outcome.text4)};
    }
    std::size_t next = 0;
    for (auto _ : state) {
        window.text1.setText(window.inputs[next]);
        window.text2.setText(results[next][0]);
        window.text3.setText(results[next][1]);
        window.text4.setText(results[next][2]);
        window.form.repaint();
        next = 1 - next;
    }
}

void eachLength(benchmark::internal::Benchmark* benchmark)
{
    for (const int length : lengths)
        benchmark->Arg(length);
}

BENCHMARK(coreCommand)->Apply(eachLength);
BENCHMARK(click)->Apply(eachLength)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorOfClick)->Apply(eachLength)->Unit(benchmark::kMicrosecond);

// Prints the usual console table, then click / floor per length with the core beside.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; a single run stands for itself.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && !m_nanoseconds.contains(run.run_name.str()))
                m_nanoseconds[run.run_name.str()] = nanoseconds(run);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_nanoseconds[run.run_name.str()] = nanoseconds(run);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %12s %14s %12s\n", "letters", "click", "floor", "click/floor", "core", "core/click");
        for (const int length : lengths) {
            const double clicked = time("click", length);
            const double floor = time("floorOfClick", length);
            const double core = time("coreCommand", length);
            if (clicked > 0 && floor > 0 && core > 0)
                std::printf("%-8d %11.1f us %11.1f us %12.3f %11.2f us %12.3f\n",
                    length,
                    clicked / 1000,
                    floor / 1000,
                    clicked / floor,
                    core / 1000,
                    core / clicked);
        }
    }

private:
    static double nanoseconds(const Run& run)
    {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }

    double time(const char* name, int length) const
    {
        const auto found = m_nanoseconds.find(std::string(name) + "/" + std::to_string(length));
        return found == m_nanoseconds.end() ? 0 : found->second;
    }

    std::map<std::string, double> m_nanoseconds;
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
