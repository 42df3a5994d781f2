// Times programs from their process start to their first top-level window being mapped, and reads their
// resident memory once that window has settled. Runs the programs in turn, RUNS times each, on the X
// display in DISPLAY (with no window manager, so the map is the program's own), and compares the first
// one named with each of the others, its floors.
//
// usage: startup_timer RUNS SETTLE_MS PROGRAM FLOOR...
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double startMilliseconds;
    double residentMebibytes;
};

double residentMebibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Starts the program and waits for a window to be mapped on the root; the connection watches the root
// for that before the program starts, so no map can be missed.
Sample runOnce(xcb_connection_t* connection, const char* program, int settleMilliseconds)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample{-1, 0};
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            sample.startMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds));
    sample.residentMebibytes = residentMebibytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Drop the unmap and destroy notices of this run.
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return sample;
}

struct Summary {
    double median;
    double minimum;
    double maximum;
};

Summary summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS SETTLE_MS PROGRAM FLOOR...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settle = std::atoi(argv[2]);
    const std::vector<const char*> programs(argv + 3, argv + argc);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t index = 0; index < programs.size(); ++index)
            samples[index].push_back(runOnce(connection, programs[index], settle));

    std::vector<Summary> starts;
    std::vector<Summary> memories;
    for (const auto& programSamples : samples) {
        std::vector<double> start;
        std::vector<double> memory;
        for (const Sample& sample : programSamples) {
            start.push_back(sample.startMilliseconds);
            memory.push_back(sample.residentMebibytes);
        }
        starts.push_back(summarize(start));
        memories.push_back(summarize(memory));
    }

    const auto baseName = [](std::string path) { return path.substr(path.find_last_of('/') + 1); };
    std::printf(
        "%-24s %-36s %-36s\n", "program", "start to map, ms: median (min-max)", "resident, MiB: median (min-max)");
    for (std::size_t index = 0; index < programs.size(); ++index)
        std::printf("%-24s %8.1f (%6.1f - %6.1f)%12s %8.1f (%6.1f - %6.1f)\n",
            baseName(programs[index]).c_str(),
            starts[index].median,
            starts[index].minimum,
            starts[index].maximum,
            "",
            memories[index].median,
            memories[index].minimum,
            memories[index].maximum);
    for (std::size_t index = 1; index < programs.size(); ++index)
        std::printf("%s / %s: start x%.2f, resident x%.2f\n",
            baseName(programs[0]).c_str(),
            baseName(programs[index]).c_str(),
            starts[0].median / starts[index].median,
            memories[0].median / memories[index].median);
    std::printf("%d runs of each, taken in turn\n", runs);
    xcb_disconnect(connection);
    return 0;
}
