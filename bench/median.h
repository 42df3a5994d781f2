// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The median the benchmarks report: the middle value, or the mean of the two middle ones. The caller
// gives at least one value; what the figure stands beside is the caller's business.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tavrin::bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace tavrin::bench
