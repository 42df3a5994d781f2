# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The web build, compiled to WebAssembly: exceptions and Asyncify, the fields' face embedded, then (in packaging/web/)
# the page, its zip and its tests in a browser.

# The coder reports an overflow with an exception, which emscripten compiles out unless asked; its own
# JavaScript exceptions, not wasm's native ones, because only they go together with Asyncify.
target_compile_options(tavrin_build_options INTERFACE -fexceptions)
target_link_options(tavrin_build_options INTERFACE -fexceptions)
# The overflow box's exec() waits for its OK inside the browser's event loop, and main keeps the window on
# its stack through QApplication::exec(): Asyncify lets the program sleep there instead of unwinding.
target_link_options(tavrin PRIVATE -sASYNCIFY)
# The final optimisation of the linked program for size, as the Qt is built (docs/performance.md).
target_link_options(tavrin PRIVATE -Oz)

# The page has only the fonts Qt embeds (DejaVu); its bold is wider than the Liberation Sans the fields ask
# for on Linux, and "Erreur" would not fit. Liberation Sans bold goes into the program; main adds it.
find_file(TAVRIN_FIELD_FONT LiberationSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(field_font_dir "${TAVRIN_FIELD_FONT}" DIRECTORY)
qt_add_resources(tavrin "web_fonts" PREFIX "/fonts" BASE "${field_font_dir}" FILES "${TAVRIN_FIELD_FONT}")

# The page's tests run in headless Chromium; CTest finds them from the top of the build.
option(TAVRIN_BROWSER_TESTS "Test the page in headless Chromium" ON)
if(TAVRIN_BROWSER_TESTS)
    enable_testing()
endif()
add_subdirectory(packaging/web)
