# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's icon tool, png_from_xpm: it draws the desktop icons at build time, so it is built for the
# machine that runs the build, in the project itself or, when cross-compiling, in cmake/icon-tool/.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
qt_add_executable(png_from_xpm "${CMAKE_CURRENT_LIST_DIR}/../window/icons/png_from_xpm.cpp")
target_link_libraries(png_from_xpm PRIVATE Qt6::Gui tavrin::build_options)
