// Runs the coder command once on in-memory fields and reports what the fields hold afterwards.
#pragma once

#include "coder_command.h"
#include "in_memory_fields.h"
#include "short_integer.h"

#include <string>

namespace tavrin::testing {

// Equality covers the overflow flag as well as the three texts, so partial results are compared
// too.
struct Outcome {
    std::u16string text2;
    std::u16string text3;
    std::u16string text4;
    bool overflowed = false;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline Outcome click(InMemoryFields& fields, CoderState& state)
{
    Outcome outcome;
    try {
        runCoderCommand(fields, state);
    } catch (const OverflowError&) {
        outcome.overflowed = true;
    }
    // Read after the catch, so an overflowing run still reports what it wrote: 2341 letters A give
    // text2 "2341" but an empty text4, as 2341 * 14 exceeds 32767.
    outcome.text2 = fields.text2Value;
    outcome.text3 = fields.text3Value;
    outcome.text4 = fields.text4Value;
    return outcome;
}

// Uses fresh fields and state; the other overload lets a caller keep both across clicks.
inline Outcome click(std::u16string input)
{
    InMemoryFields fields(std::move(input));
    CoderState state;
    return click(fields, state);
}

inline std::u16string repeated(char16_t letter, std::size_t count)
{
    return std::u16string(count, letter);
}

} // namespace tavrin::testing
