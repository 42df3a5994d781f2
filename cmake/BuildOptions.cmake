# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and sanitizers travel with an interface target that every project target links privately, so
# nothing is set globally and third-party code is built as its authors meant.
set(TAVRIN_SANITIZERS "" CACHE STRING "Sanitizers to build with, as a list (for example address;undefined)")

add_library(tavrin_build_options INTERFACE)
add_library(tavrin::build_options ALIAS tavrin_build_options)

target_compile_options(tavrin_build_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast -Wsuggest-override)

if(TAVRIN_SANITIZERS)
    list(JOIN TAVRIN_SANITIZERS "," sanitizer_list)
    target_compile_options(tavrin_build_options INTERFACE
        -fsanitize=${sanitizer_list} -fno-omit-frame-pointer -fno-sanitize-recover=all
        # Sanitized code at -O0 is too slow to fuzz or soak; -O1 keeps reports and stacks exact.
        -O1)
    target_link_options(tavrin_build_options INTERFACE -fsanitize=${sanitizer_list})
endif()
