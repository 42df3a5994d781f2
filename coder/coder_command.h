// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Coder command: checks the input, writes its letter sum or "Erreur", its ROT13 encoding in capitals,
// and the letter sum of that encoding.
//
// It runs to its end in the caller's thread and touches nothing but the fields and the state it is given.
// An OverflowError leaves it at the step that overflowed, with the fields and the state holding what was
// written before; reporting that to the user is the caller's job.
#pragma once

#include "coder_fields.h"
#include "coder_state.h"

#include <string_view>

namespace tavrin {

inline constexpr std::u16string_view errorText = u"Erreur";

// Empties Text2, Text3 and Text4 before anything else, so that nothing of an earlier click shows through.
void runCoderCommand(CoderFields& fields, CoderState& state);

} // namespace tavrin
