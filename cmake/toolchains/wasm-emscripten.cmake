# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compiling for the browser, to WebAssembly, with Debian's emscripten, against the Qt that
# scripts/build-qt wasm prints (TAVRIN_WEB_QT). That Qt's own toolchain file does the work; it finds emscripten
# through $EMSDK, which the Qt's prefix lays out in emsdk/.
if(NOT TAVRIN_WEB_QT)
    message(FATAL_ERROR "Set TAVRIN_WEB_QT to the prefix scripts/build-qt wasm prints")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRIN_WEB_QT)
set(ENV{EMSDK} "${TAVRIN_WEB_QT}/emsdk")
include("${TAVRIN_WEB_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
# Debian's source turns Qt's automatic plugin linking off (its Linux packages load plugins at run time); a
# static wasm program needs it, or the wasm platform plugin is left out and nothing shows.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
