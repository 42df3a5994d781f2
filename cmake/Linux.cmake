# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only a Linux desktop build gets: the distribution's hardening flags, the Linux channel (icons, desktop
# entry, AppStream metadata and the Debian package, in packaging/linux/), and a cross build's end-to-end tests
# under its emulator. The window's own icon is compiled into the program on every platform.

include(cmake/Hardening.cmake)
add_subdirectory(packaging/linux)
if(BUILD_TESTING AND CMAKE_CROSSCOMPILING_EMULATOR)
    include(cmake/EmulatedTests.cmake)
endif()
