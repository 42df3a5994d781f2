# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening Debian's dpkg-buildflags gives with hardening=+all, plus stack clash and control-flow
# protection (branch protection on 64-bit ARM), on an interface target that tavrin::build_options carries to
# every project target. A flag is left out when the user's own CXXFLAGS or LDFLAGS already decide it
# (-fno-stack-protector, -D_FORTIFY_SOURCE=3, -Wl,-z,lazy, ...), because target options come after those on
# the command line and would otherwise overrule them. -DTAVRIN_HARDENING=OFF leaves all of it to the user's
# flags.
option(TAVRIN_HARDENING "Compile and link with the platform's hardening flags" ON)

add_library(tavrin_hardening INTERFACE)
add_library(tavrin::hardening ALIAS tavrin_hardening)
target_link_libraries(tavrin_build_options INTERFACE tavrin::hardening)

if(TAVRIN_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    include(CheckCXXCompilerFlag)
    set(user_compile_flags "${CMAKE_CXX_FLAGS}")
    set(user_link_flags "${CMAKE_EXE_LINKER_FLAGS}")
    set(optimised_build "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

    # Adds FLAG unless the user's flags match DECIDED_BY.
    function(tavrin_harden_compile decided_by)
        if(NOT user_compile_flags MATCHES "${decided_by}")
            target_compile_options(tavrin_hardening INTERFACE ${ARGN})
        endif()
    endfunction()
    function(tavrin_harden_compile_if_supported decided_by flag)
        string(MAKE_C_IDENTIFIER "TAVRIN_HAS${flag}" supported)
        check_cxx_compiler_flag("${flag}" ${supported})
        if(${supported})
            tavrin_harden_compile("${decided_by}" "${flag}")
        endif()
    endfunction()
    function(tavrin_harden_link decided_by)
        if(NOT user_link_flags MATCHES "${decided_by}")
            target_link_options(tavrin_hardening INTERFACE ${ARGN})
        endif()
    endfunction()

    tavrin_harden_compile("stack-protector" -fstack-protector-strong)
    tavrin_harden_compile("format-security" -Wformat -Werror=format-security)
    tavrin_harden_compile("date-time" -Wdate-time)
    tavrin_harden_compile_if_supported("stack-clash-protection" -fstack-clash-protection)
    # Control-flow protection is each processor's own: Intel's CET on x86, pointer authentication and branch
    # targets on 64-bit ARM.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        tavrin_harden_compile("branch-protection" -mbranch-protection=standard)
    else()
        tavrin_harden_compile_if_supported("cf-protection" -fcf-protection)
    endif()
    # Fortify only works with optimisation, and it gets in the way of the sanitizers' own checks.
    if(NOT TAVRIN_SANITIZERS AND NOT user_compile_flags MATCHES "_FORTIFY_SOURCE")
        target_compile_definitions(tavrin_hardening INTERFACE "$<${optimised_build}:_FORTIFY_SOURCE=2>")
    endif()

    # The build's own folders stay out of debug information and assertion texts, as with dpkg-buildflags.
    tavrin_harden_compile("prefix-map" "$<${optimised_build}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>")

    tavrin_harden_link("relro" "LINKER:-z,relro")
    tavrin_harden_link("-z,now|-z,lazy" "LINKER:-z,now")
    tavrin_harden_link("pie" "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")
endif()
