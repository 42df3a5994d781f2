# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only a Linux desktop gets: the distribution's hardening flags, the icon files, the desktop entry and
# AppStream metadata, and the Debian package. The window's own icon is compiled into the program on every
# platform.

include(cmake/Hardening.cmake)

# The icon for the desktop: the same drawing as a PNG at 48 px and at two and four times that.
qt_add_executable(png_from_xpm window/icons/png_from_xpm.cpp)
target_link_libraries(png_from_xpm PRIVATE Qt6::Gui tavrin::build_options)
set(TAVRIN_ICON_SIZES 48 96 192 CACHE INTERNAL "Sizes of the installed icon")
set(icon_pngs "")
foreach(size IN LISTS TAVRIN_ICON_SIZES)
    math(EXPR factor "${size} / 48")
    set(png "${PROJECT_BINARY_DIR}/window/icons/${size}/org.tavrin.TavrinA1.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/window/icons/${size}"
        COMMAND png_from_xpm "${PROJECT_SOURCE_DIR}/window/icons/tavrin.xpm" "${png}" ${factor}
        DEPENDS png_from_xpm window/icons/tavrin.xpm
        VERBATIM)
    list(APPEND icon_pngs "${png}")
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})

add_subdirectory(packaging)
include(cmake/Packaging.cmake)
