// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Table rows print as their name, so a test's listing and failure messages say which row it is rather than
// dumping the row's bytes.
#pragma once

#include <ostream>

namespace tavrin::testing {

template<typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace tavrin::testing
