# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 64-bit ARM Linux with Debian's multiarch packages: the aarch64-linux-gnu compilers, the
# arm64 libraries in their own folder beside the host's, and Qt's host tools (moc, rcc, lrelease), which the
# arm64 Qt finds as the host's programs. Test programs run under qemu-user where it is installed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
# Libraries, packages and pkg-config files from the arm64 folders only.
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(PKG_CONFIG_EXECUTABLE ${triple}-pkg-config CACHE FILEPATH "pkg-config for the target's libraries")

find_program(TAVRIN_QEMU_AARCH64 qemu-aarch64)
if(TAVRIN_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${TAVRIN_QEMU_AARCH64}")
endif()
