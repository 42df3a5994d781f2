# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A cross build's end-to-end scripts, run with the program under the emulator. CTest puts the emulator before
# every test program it builds, but these scripts start the program themselves, from the path they are given,
# which this machine cannot run (nothing here registers the emulator with the kernel). They get a launcher
# instead; the cross build's test preset leaves out their direct registrations in window/tests.
# findable_under_window_manager stays with the native runs: under qemu-user its checks of the offered close
# and of activation at start fail, where they pass natively (docs/arm64.md). touches_only_its_window stays
# with them too: under qemu-user the program's fontconfig rewrites every system font cache, which that test
# rightly counts as writes.
set(launcher "${PROJECT_BINARY_DIR}/tavrin-under-emulator")
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "\" \"" emulator)
file(GENERATE OUTPUT "${launcher}"
    CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:tavrin>\" \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
foreach(script close_under_window_manager runs_on_wayland)
    add_test(NAME window_${script}_under_emulator
        COMMAND "${PROJECT_SOURCE_DIR}/window/tests/${script}.sh" "${launcher}")
    set_tests_properties(window_${script}_under_emulator PROPERTIES TIMEOUT 120)
endforeach()
