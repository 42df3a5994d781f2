# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The web build, compiled to WebAssembly: native wasm exceptions, no Asyncify, the fields' face embedded, then
# (in packaging/web/) the page, its zip and its tests in a browser.

# The coder reports an overflow with an exception, which emscripten compiles out unless asked: wasm's own
# exceptions, as the Qt is built (scripts/build-qt), which need no Asyncify and make a lighter page than
# emscripten's JavaScript ones (docs/performance.md).
# Without Asyncify nothing can wait inside the browser's event loop: main returns, and the overflow report
# does not wait for its OK (window/platform_web.cpp).
target_compile_options(tavrin_build_options INTERFACE -fwasm-exceptions)
target_link_options(tavrin_build_options INTERFACE -fwasm-exceptions)
# The final optimisation of the linked program for size, as the Qt is built (docs/performance.md).
target_link_options(tavrin PRIVATE -Oz)
# No JavaScript made at run time (emscripten's bindings would build their calls with new Function): the
# page's Content-Security-Policy allows scripts from its own files only.
target_link_options(tavrin PRIVATE "SHELL:-s DYNAMIC_EXECUTION=0")

# The page has only the fonts Qt embeds (DejaVu); its bold is wider than the Liberation Sans the fields ask
# for on Linux, and "Erreur" would not fit. Liberation Sans bold goes into the program; the page's platform
# file (window/platform_web.cpp) adds it.
find_file(TAVRIN_FIELD_FONT LiberationSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(field_font_dir "${TAVRIN_FIELD_FONT}" DIRECTORY)
qt_add_resources(tavrin "web_fonts" PREFIX "/fonts" BASE "${field_font_dir}" FILES "${TAVRIN_FIELD_FONT}")

add_subdirectory(packaging/web)
