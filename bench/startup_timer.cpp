// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times programs from their process start to their first top-level window being mapped, and reads their
// memory once that window has settled: the resident set (VmRSS) and the private dirty pages
// (Private_Dirty of smaps_rollup), which are what each further running copy costs once the shared
// libraries are shared. Runs the programs in turn, RUNS times each, on the X display in DISPLAY (with no
// window manager, so the map is the program's own), and compares the first one named with each of the
// others.
//
// usage: startup_timer RUNS SETTLE_MS PROGRAM FLOOR...
#include "median.h"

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
    double privateDirtyMebibytes;
};

// A "Name:  1234 kB" line of a /proc file, in MiB.
double mebibytesOf(pid_t pid, const char* file, const std::string& name)
{
    std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name, 0) == 0)
            return std::stod(line.substr(name.size())) / 1024.0;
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
    Sample sample{-1, 0, 0};
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            sample.startMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds));
    sample.residentMebibytes = mebibytesOf(pid, "status", "VmRSS:");
    sample.privateDirtyMebibytes = mebibytesOf(pid, "smaps_rollup", "Private_Dirty:");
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

Summary summarize(const std::vector<double>& values)
{
    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    return {tavrin::bench::median(values), *minimum, *maximum};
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
    std::vector<Summary> residents;
    std::vector<Summary> privates;
    for (const auto& programSamples : samples) {
        std::vector<double> start;
        std::vector<double> resident;
        std::vector<double> privateDirty;
        for (const Sample& sample : programSamples) {
            start.push_back(sample.startMilliseconds);
            resident.push_back(sample.residentMebibytes);
            privateDirty.push_back(sample.privateDirtyMebibytes);
        }
        starts.push_back(summarize(start));
        residents.push_back(summarize(resident));
        privates.push_back(summarize(privateDirty));
    }

    const auto baseName = [](std::string path) { return path.substr(path.find_last_of('/') + 1); };
    const auto column = [](const Summary& summary) {
        char text[40];
        std::snprintf(text, sizeof text, "%7.2f (%5.2f-%5.2f)", summary.median, summary.minimum, summary.maximum);
        return std::string(text);
    };
    std::printf("medians (min-max) of %d starts each, taken in turn\n", runs);
    std::printf("%-24s %-24s %-24s %-24s\n", "program", "start to map, ms", "VmRSS, MiB", "Private_Dirty, MiB");
    for (std::size_t index = 0; index < programs.size(); ++index)
        std::printf("%-24s %-24s %-24s %-24s\n",
            baseName(programs[index]).c_str(),
            column(starts[index]).c_str(),
            column(residents[index]).c_str(),
            column(privates[index]).c_str());
    for (std::size_t index = 1; index < programs.size(); ++index)
        std::printf("%s / %s: start x%.3f, VmRSS x%.3f, Private_Dirty x%.3f\n",
            baseName(programs[0]).c_str(),
            baseName(programs[index]).c_str(),
            starts[0].median / starts[index].median,
            residents[0].median / residents[index].median,
            privates[0].median / privates[index].median);
    xcb_disconnect(connection);
    return 0;
}
