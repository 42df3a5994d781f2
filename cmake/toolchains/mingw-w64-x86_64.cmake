# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 compilers, in their POSIX-thread flavour: Qt
# needs std::thread and std::mutex, which the Win32-thread flavour lacks. The cross Qt's prefix comes in as
# TAVRIN_WINDOWS_QT (scripts/build-qt windows prints it); Qt's own build runs without it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers only from the target's tree and the cross Qt; programs (moc, rcc, wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRIN_WINDOWS_QT)
if(TAVRIN_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${TAVRIN_WINDOWS_QT}")
    list(APPEND CMAKE_PREFIX_PATH "${TAVRIN_WINDOWS_QT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
