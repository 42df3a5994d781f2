# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build, cross-compiled with mingw-w64: tavrin.exe with its icon and hardened link options, the
# portable zip and the installer, and their tests under Wine.

# Address-space randomisation (64-bit, high entropy) and a non-executable stack and heap.
target_link_options(tavrin PRIVATE -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)

# The compiler's own runtime DLLs (libstdc++, libgcc, winpthread) sit in its library folders; a program
# run here under Wine finds them through WINEPATH, the zip carries copies.
set(mingw_runtime_dirs "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${dll_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(dll_dir "${dll_path}" DIRECTORY)
    list(APPEND mingw_runtime_dirs "${dll_dir}")
endforeach()
list(REMOVE_DUPLICATES mingw_runtime_dirs)

# The tests run under Wine, where it is installed; every test shares one Wine prefix inside the build folder,
# which run_under_wine.sh makes on first use.
if(BUILD_TESTING)
    find_program(WINE wine)
    if(NOT WINE)
        message(STATUS "Wine not found: the tests that run under it are left out")
    endif()
endif()
if(BUILD_TESTING AND WINE)
    set(wine_prefix "${PROJECT_BINARY_DIR}/wine-prefix")
    list(JOIN mingw_runtime_dirs ":" wine_library_path)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${PROJECT_SOURCE_DIR}/packaging/windows/run_under_wine.sh;${wine_prefix};${wine_library_path}")

    # GoogleTest from Debian's source, built for Windows; a stub config lets the tests' find_package(GTest)
    # take these targets.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    file(WRITE "${PROJECT_BINARY_DIR}/googletest-config/GTestConfig.cmake"
        "# GoogleTest's targets come from its source, added to this build.\n")
    set(GTest_DIR "${PROJECT_BINARY_DIR}/googletest-config" CACHE PATH "" FORCE)
    # Listing the tests at build time would start Wine during the build; list them when CTest runs.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

add_subdirectory(packaging/windows)
