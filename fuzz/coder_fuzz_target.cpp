// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the Coder command on whatever text the fuzzer makes and checks every field, and whether it
// overflowed, against the reference formulation. Any difference aborts, which the fuzzer reports.
#include "fuzz_input.h"
#include "in_memory_fields.h"
#include "reference_coder.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::u16string input = tavrin::fuzzing::fieldTextFromBytes(data, size);
    tavrin::InMemoryFields fields(input);
    // Results of an earlier click, which this one must replace whatever happens.
    fields.text2Value = fields.text3Value = fields.text4Value = u"NOP";
    tavrin::CoderState state;
    const tavrin::ClickOutcome actual = tavrin::clickOnce(fields, state);
    const auto expected = tavrin::reference::expectedAfterClick(input);
    if (!(actual == expected)) {
        std::fprintf(stderr,
            "mismatch on a %zu-unit input: overflow %d (expected %d), Text2 %zu units, Text3 %zu, Text4 %zu\n",
            input.size(),
            actual.overflowed,
            expected.overflowed,
            actual.text2.size(),
            actual.text3.size(),
            actual.text4.size());
        std::abort();
    }
    return 0;
}
