# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What only a Linux desktop build gets: the distribution's hardening flags, and the Linux channel (icons,
# desktop entry, AppStream metadata and the Debian package, with their checks in tests/). The window's own
# icon is compiled into the program on every platform.

include(cmake/Hardening.cmake)
add_subdirectory(packaging/linux)
