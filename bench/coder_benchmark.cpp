// What one click costs, beside the least any window could spend showing the same results.
//
// For each input length: the core command on in-memory fields; a full click on a real Form1 (offscreen),
// from the click to the fields' texts set; and the floor, one linear scan of the input plus one setText of
// each final text on the same fields. The run ends with a table of the ratios that matter.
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

struct WindowUnderTest {
    explicit WindowUnderTest(int length)
        : form([](QWidget&) {})
    {
        form.show();
        form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromStdU16String(inputOfLength(length)));
    }
    QLineEdit& field(const char* name) { return *form.findChild<QLineEdit*>(QString::fromLatin1(name)); }

    Form1 form;
};

void fullClick(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    QPushButton& button = *window.form.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state)
        button.click();
    countLetters(state);
}

// The least work that shows the same three texts: one pass that sums, encodes and sums again (stopping
// where the real command overflows), then one setText per result field.
void floorClick(benchmark::State& state)
{
    WindowUnderTest window(static_cast<int>(state.range(0)));
    QLineEdit& text1 = window.field("Text1");
    QLineEdit& text2 = window.field("Text2");
    QLineEdit& text3 = window.field("Text3");
    QLineEdit& text4 = window.field("Text4");
    for (auto _ : state) {
        const QString input = text1.text();
        QString encoded(input.size(), Qt::Uninitialized);
        int sum = 0;
        int encodedSum = 0;
        for (qsizetype at = 0; at < input.size(); ++at) {
            const int value = (input[at].unicode() & 0x1F);
            const int rotated = value > 13 ? value - 13 : value + 13;
            sum += value;
            encodedSum += rotated;
            encoded[at] = QChar(u'@' + rotated);
        }
        text2.setText(QString::number(sum));
        text3.setText(encoded);
        text4.setText(encodedSum > 32767 ? QString() : QString::number(encodedSum));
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

// Prints the usual console table, then the click-to-floor ratios and the core's per-letter growth.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_realTime[run.run_name.str()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %8s\n", "letters", "click", "floor", "ratio");
        for (const int length : lengths) {
            const double click = time("fullClick", length);
            const double floor = time("floorClick", length);
            if (click > 0 && floor > 0)
                std::printf("%-8d %12.0f ns %12.0f ns %8.2f\n", length, click, floor, click / floor);
        }
        const double perLetterShort = time("coreCommand", 64) / 64;
        const double perLetterLong = time("coreCommand", 32767) / 32767;
        if (perLetterShort > 0 && perLetterLong > 0)
            std::printf("\ncore per letter: %.2f ns at 64, %.2f ns at 32767, ratio %.2f\n", perLetterShort,
                perLetterLong, perLetterLong / perLetterShort);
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
