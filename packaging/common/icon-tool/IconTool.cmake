# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's icon tool, png_from_xpm, which draws the desktop icons at build time: built for the machine that
# runs the build, in the project itself or, when cross-compiling, as a project of its own (this folder's
# CMakeLists.txt) with the host's compiler and Qt. tavrin_icon_tool is the program to run.
if(CMAKE_CROSSCOMPILING AND NOT PROJECT_NAME STREQUAL "tavrin_icon_tool")
    include(ExternalProject)
    set(tavrin_icon_tool "${PROJECT_BINARY_DIR}/icon-tool/png_from_xpm")
    ExternalProject_Add(png_from_xpm
        SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}"
        BINARY_DIR "${PROJECT_BINARY_DIR}/icon-tool"
        # The flags in the environment are the target's (a Debian cross build sets them), not the build machine's.
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
            -DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS=
        INSTALL_COMMAND ""
        # Its own build decides whether anything changed.
        BUILD_ALWAYS TRUE
        BUILD_BYPRODUCTS "${tavrin_icon_tool}")
else()
    find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
    qt_add_executable(png_from_xpm "${CMAKE_CURRENT_LIST_DIR}/../../../window/icons/png_from_xpm.cpp")
    target_link_libraries(png_from_xpm PRIVATE Qt6::Gui tavrin::build_options)
    set(tavrin_icon_tool png_from_xpm)
endif()
