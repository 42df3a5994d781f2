# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only a Linux desktop gets: the distribution's hardening flags, the icon files, the desktop entry and
# AppStream metadata, and the Debian package. The window's own icon is compiled into the program on every
# platform.

include(cmake/Hardening.cmake)

# The icon for the desktop: the same drawing as a PNG at 48 px and at two and four times that, drawn by a
# tool that runs on the build machine. A cross build makes that tool with the host's compiler and Qt, so it
# needs no emulator; the PNGs are the same either way.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(icon_tool "${PROJECT_BINARY_DIR}/icon-tool/png_from_xpm")
    ExternalProject_Add(png_from_xpm
        SOURCE_DIR "${PROJECT_SOURCE_DIR}/cmake/icon-tool"
        BINARY_DIR "${PROJECT_BINARY_DIR}/icon-tool"
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
        INSTALL_COMMAND ""
        # Its own build decides whether anything changed.
        BUILD_ALWAYS TRUE
        BUILD_BYPRODUCTS "${icon_tool}")
else()
    include(cmake/IconTool.cmake)
    set(icon_tool png_from_xpm)
endif()
set(TAVRIN_ICON_SIZES 48 96 192 CACHE INTERNAL "Sizes of the installed icon")
set(icon_pngs "")
foreach(size IN LISTS TAVRIN_ICON_SIZES)
    math(EXPR factor "${size} / 48")
    set(png "${PROJECT_BINARY_DIR}/window/icons/${size}/org.tavrin.TavrinA1.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/window/icons/${size}"
        COMMAND "${icon_tool}" "${PROJECT_SOURCE_DIR}/window/icons/tavrin.xpm" "${png}" ${factor}
        DEPENDS png_from_xpm window/icons/tavrin.xpm
        VERBATIM)
    list(APPEND icon_pngs "${png}")
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})

include(cmake/DebianRelease.cmake)
add_subdirectory(packaging)
include(cmake/Packaging.cmake)
if(BUILD_TESTING AND CMAKE_CROSSCOMPILING_EMULATOR)
    include(cmake/EmulatedTests.cmake)
endif()
