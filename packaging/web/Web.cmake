# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The web build, compiled to WebAssembly: native wasm exceptions, no Asyncify, subsets of its faces embedded, then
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

# A page has no fonts but those the program brings, and Qt's are left out of it (scripts/build-qt): the
# window's text is DejaVu Sans, and the fields' Liberation Sans Bold, whose proportions they have on Linux
# (DejaVu's bold is wider, and "Erreur" would not fit). The program holds subsets of both, for the first
# paint: Latin-1, Latin Extended-A, general punctuation and the euro sign (with the box for a missing
# letter), without hinting, which Qt's FreeType does not use on a page. The whole faces are files of the
# page, which the start script hands to the program once the window shows (window/page_fonts.cpp), so that
# pasted text of any script is drawn.
find_file(TAVRIN_TEXT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(TAVRIN_FIELD_FONT LiberationSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TAVRIN_PAGE_FONTS "${TAVRIN_TEXT_FONT}" "${TAVRIN_FIELD_FONT}")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(first_paint_dir "${CMAKE_CURRENT_BINARY_DIR}/first_paint_fonts")
set(first_paint_fonts "")
foreach(face IN LISTS TAVRIN_PAGE_FONTS)
    get_filename_component(name "${face}" NAME)
    add_custom_command(OUTPUT "${first_paint_dir}/${name}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${first_paint_dir}"
        COMMAND "${Python3_EXECUTABLE}" -m fontTools.subset "${face}" "--output-file=${first_paint_dir}/${name}"
            --unicodes=U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC --no-hinting --notdef-outline
        DEPENDS "${face}"
        VERBATIM)
    list(APPEND first_paint_fonts "${first_paint_dir}/${name}")
endforeach()
add_custom_target(tavrin_first_paint_fonts DEPENDS ${first_paint_fonts})
add_dependencies(tavrin tavrin_first_paint_fonts)
# Uncompressed: the server compresses the program as a whole, and better.
qt_add_resources(tavrin "web_fonts" PREFIX "/fonts" BASE "${first_paint_dir}" FILES ${first_paint_fonts}
    OPTIONS --no-compress)

add_subdirectory(packaging/web)
