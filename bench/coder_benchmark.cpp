// What one click costs, beside the least any window could spend showing the same results.
//
// For each input length: the core command on in-memory fields; a full click on a real Form1 (offscreen),
// from the click to the fields' texts set; and the floor, one linear scan of the input plus one setText of
// each final text on the same fields. Both again with the repaint that shows the results. The run ends
// with a table of the ratios that matter.
#include "coder_command.h"
#include "form1.h"
#include "in_memory_fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// 4368 alternating A and N is about the longest input whose both sums stay within 32767; 32767 A passes
// validation and encoding, then overflows in the checksum pass.
constexpr int lengths[] = {1, 64, 4368, 32767};

std::u16string inputOfLength(int length)
{
    std::u16string input(static_cast<std::size_t>(length), u'A');
    if (length != 32767)
        for (std::size_t at = 1; at < input.size(); at += 2)
            input[at] = u'N';
    return input;
}

void countLetters(benchmark::State& state)
{
    state.counters["per_letter"] = benchmark::Counter(static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void coreCommand(benchmark::State& state)
{
    tavrin::InMemoryFields fields(inputOfLength(static_cast<int>(state.range(0))));
    tavrin::CoderState coderState;
    for (auto _ : state) {
        try {
            tavrin::runCoderCommand(fields, coderState);
        } catch (const tavrin::OverflowError&) {
        }
        benchmark::DoNotOptimize(fields.text3Value.data());
    }
    countLetters(state);
}

// A shown Form1 with the input typed in; its controls are looked up once, outside the timed loops.
struct WindowUnderTest {
    explicit WindowUnderTest(int length)
        : form([](QWidget&) {})
    {
        form.show();
        text1.setText(QString::fromStdU16String(inputOfLength(length)));
    }
    QLineEdit& field(const char* name) { return *form.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    Form1 form;
    QLineEdit& text1 = field("Text1");
    QLineEdit& text2 = field("Text2");
    QLineEdit& text3 = field("Text3");
    QLineEdit& text4 = field("Text4");
    QPushButton& button = *form.findChild<QPushButton*>(QStringLiteral("Command1"));
};

void fullClick(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.button.click();
    countLetters(state);
}

// The same click followed by the repaint that shows its results, as the user waits for it.
void fullClickShown(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.button.click();
        window.form.repaint();
    }
    countLetters(state);
}

// The least work that shows the same three texts on the same fields: one pass that sums, encodes and sums
// again (valid for these inputs of capitals only), then one setText per result field.
void showFloorResults(WindowUnderTest& window)
{
    const QString input = window.text1.text();
    QString encoded(input.size(), Qt::Uninitialized);
    int sum = 0;
    int encodedSum = 0;
    for (qsizetype at = 0; at < input.size(); ++at) {
        const int value = input[at].unicode() & 0x1F;
        const int rotated = value > 13 ? value - 13 : value + 13;
        sum += value;
        encodedSum += rotated;
        encoded[at] = QChar(u'@' + rotated);
    }
    window.text2.setText(QString::number(sum));
    window.text3.setText(encoded);
    window.text4.setText(encodedSum > 32767 ? QString() : QString::number(encodedSum));
}

void floorClick(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        showFloorResults(window);
    countLetters(state);
}

void floorClickShown(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        showFloorResults(window);
        window.form.repaint();
    }
    countLetters(state);
}

void eachLength(benchmark::internal::Benchmark* benchmark)
{
    for (const int length : lengths)
        benchmark->Arg(length);
}

BENCHMARK(coreCommand)->Apply(eachLength);
BENCHMARK(fullClick)->Apply(eachLength);
BENCHMARK(floorClick)->Apply(eachLength);
BENCHMARK(fullClickShown)->Apply(eachLength);
BENCHMARK(floorClickShown)->Apply(eachLength);

// Prints the usual console table, then the click-to-floor ratios and the core's per-letter growth.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; a single run stands for itself.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Iteration && !m_realTime.contains(run.run_name.str()))
                m_realTime[run.run_name.str()] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_realTime[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %7s   %14s %14s %7s\n",
            "letters",
            "click",
            "floor",
            "ratio",
            "click+paint",
            "floor+paint",
            "ratio");
        for (const int length : lengths) {
            const double click = time("fullClick", length);
            const double floor = time("floorClick", length);
            const double clickShown = time("fullClickShown", length);
            const double floorShown = time("floorClickShown", length);
            if (click > 0 && floor > 0 && clickShown > 0 && floorShown > 0)
                std::printf("%-8d %11.0f ns %11.0f ns %7.2f   %11.0f ns %11.0f ns %7.2f\n",
                    length,
                    click,
                    floor,
                    click / floor,
                    clickShown,
                    floorShown,
                    clickShown / floorShown);
        }
        const double perLetterShort = time("coreCommand", 64) / 64;
        const double perLetterLong = time("coreCommand", 32767) / 32767;
        if (perLetterShort > 0 && perLetterLong > 0)
            std::printf("\ncore per letter: %.2f ns at 64, %.2f ns at 32767, ratio %.2f\n",
                perLetterShort,
                perLetterLong,
                perLetterLong / perLetterShort);
    }

private:
    double time(const char* name, int length) const
    {
        const auto found = m_realTime.find(std::string(name) + "/" + std::to_string(length));
        return found == m_realTime.end() ? 0 : found->second;
    }

    std::map<std::string, double> m_realTime;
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
