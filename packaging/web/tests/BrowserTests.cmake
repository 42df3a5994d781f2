# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's tests: in Chromium, the whole test of the window, with what its DevTools protocol alone can show
# (the accessibility tree's live region, the Content-Security-Policy's reports, the console); the checks every
# engine can make, in each browser engine (Blink, Gecko and WebKit); in Chromium again, installing, offline and
# updates, and a phone's screen; and the zip's contents. Interpreters and browsers by their paths: CTest would run an imported target
# through the cross-compiling emulator, node.
find_program(CHROMIUM chromium REQUIRED)
find_program(FIREFOX NAMES firefox-esr firefox REQUIRED)
find_program(WEBKIT_WEBDRIVER WebKitWebDriver REQUIRED)
set(tests "${CMAKE_CURRENT_SOURCE_DIR}/tests")
foreach(engine IN ITEMS chromium firefox webkit)
    set(program "${CHROMIUM}")
    if(engine STREQUAL "firefox")
        set(program "${FIREFOX}")
    elseif(engine STREQUAL "webkit")
        set(program "${WEBKIT_WEBDRIVER}")
    endif()
    add_test(NAME web_engine_${engine}
        COMMAND "${Python3_EXECUTABLE}" "${tests}/page_in_engine.py" ${engine} "${program}" "${site}")
    set_tests_properties(web_engine_${engine} PROPERTIES TIMEOUT 300)
endforeach()
add_test(NAME web_page_in_chromium COMMAND "${Python3_EXECUTABLE}" "${tests}/page_in_browser.py" "${CHROMIUM}" "${site}")
add_test(NAME web_page_installed_offline
    COMMAND "${Python3_EXECUTABLE}" "${tests}/page_offline.py" "${CHROMIUM}" "${site}" "${zip}"
        "${CMAKE_COMMAND}" "${CMAKE_CURRENT_SOURCE_DIR}")
add_test(NAME web_page_on_phone COMMAND "${Python3_EXECUTABLE}" "${tests}/page_on_phone.py" "${CHROMIUM}" "${site}")
add_test(NAME web_zip_contents COMMAND "${tests}/check_zip.sh" "${zip}")
set_tests_properties(web_page_in_chromium web_page_installed_offline web_page_on_phone PROPERTIES TIMEOUT 300)
set_tests_properties(web_zip_contents PROPERTIES TIMEOUT 60)
# A real screen reader: Orca, in an accessibility session of the test's own, on the page in Chromium and in
# Firefox ESR, used from the keyboard alone. Its waits end as soon as Orca speaks; a silence fails each step
# after a minute at most, within this limit.
find_program(ORCA orca REQUIRED)
foreach(engine IN ITEMS chromium firefox)
    set(program "${CHROMIUM}")
    if(engine STREQUAL "firefox")
        set(program "${FIREFOX}")
    endif()
    add_test(NAME web_screen_reader_${engine}
        COMMAND "${PROJECT_SOURCE_DIR}/test_support/sessions/accessibility_session.sh"
            "${Python3_EXECUTABLE}" "${tests}/page_screen_reader.py" ${engine} "${program}" "${site}")
    set_tests_properties(web_screen_reader_${engine} PROPERTIES TIMEOUT 600)
endforeach()
