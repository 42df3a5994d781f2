# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page's tests: the checks every engine can make (page_checks.py, over page_support.py) and the promises of the page's notes
# (page_promises.py), in each browser engine, Chromium's with
# what its DevTools protocol alone can show (the accessibility tree's live region, the Content-Security-Policy's
# reports, the console, the close box, browsers of other languages); in Chromium again, installing, offline and
# updates, a phone's screen, and how the page fetches its program from servers that compress or not; the first paint's faces against the catalogues; and the zip's contents. Interpreters and browsers by their paths: CTest would run an
# imported target through the cross-compiling emulator, node. A browser that is not installed leaves its tests
# out.
find_program(CHROMIUM chromium)
find_program(FIREFOX NAMES firefox-esr firefox)
find_program(WEBKIT_WEBDRIVER WebKitWebDriver)
set(tests "${CMAKE_CURRENT_SOURCE_DIR}/tests")
foreach(browser IN ITEMS CHROMIUM FIREFOX WEBKIT_WEBDRIVER)
    if(NOT ${browser})
        message(STATUS "${browser} not found: its tests of the page are left out")
    endif()
endforeach()
# What each engine's tests drive: the browser, or for WebKit its WebDriver.
set(engine_program_chromium "${CHROMIUM}")
set(engine_program_firefox "${FIREFOX}")
set(engine_program_webkit "${WEBKIT_WEBDRIVER}")
# What the page's notes promise it loads, runs and stores, its policy included, in every engine found.
foreach(engine IN ITEMS chromium firefox webkit)
    if(engine_program_${engine})
        add_test(NAME web_promises_${engine}
            COMMAND "${Python3_EXECUTABLE}" "${tests}/page_promises.py" ${engine} "${engine_program_${engine}}" "${site}")
        set_tests_properties(web_promises_${engine} PROPERTIES TIMEOUT 300)
    endif()
endforeach()
if(CHROMIUM)
    add_test(NAME web_page_in_chromium COMMAND "${Python3_EXECUTABLE}" "${tests}/page_in_chromium.py" "${CHROMIUM}" "${site}")
    add_test(NAME web_page_installed_offline
        COMMAND "${Python3_EXECUTABLE}" "${tests}/page_installed_offline.py" "${CHROMIUM}" "${site}" "${zip}"
            "${CMAKE_COMMAND}" "${CMAKE_CURRENT_SOURCE_DIR}")
    add_test(NAME web_page_on_phone COMMAND "${Python3_EXECUTABLE}" "${tests}/page_on_phone.py" "${CHROMIUM}" "${site}")
    add_test(NAME web_page_fetches_program
        COMMAND "${Python3_EXECUTABLE}" "${tests}/page_fetches_program.py" "${CHROMIUM}" "${site}")
    set_tests_properties(web_page_in_chromium web_page_installed_offline web_page_on_phone web_page_fetches_program
        PROPERTIES TIMEOUT 300)
endif()
# The checks every engine can make, in the other engines (Chromium's test above makes them too).
# WebKitGTK handles each key of the two long words in time that grows with the field's text, and more so on a
# loaded machine (docs/web.md): its limit leaves it room.
set(page_in_engine_timeout_firefox 300)
set(page_in_engine_timeout_webkit 600)
foreach(engine IN ITEMS firefox webkit)
    if(engine_program_${engine})
        add_test(NAME web_page_in_${engine}
            COMMAND "${Python3_EXECUTABLE}" "${tests}/page_in_engine.py" ${engine} "${engine_program_${engine}}" "${site}")
        set_tests_properties(web_page_in_${engine} PROPERTIES TIMEOUT ${page_in_engine_timeout_${engine}})
    endif()
endforeach()
# The letters of every catalogue are in the faces the program holds for its first paint.
add_test(NAME web_first_paint_fonts_cover_catalogues
    COMMAND "${Python3_EXECUTABLE}" "${tests}/fonts_cover_catalogues.py" "${PROJECT_SOURCE_DIR}/window/translations"
        ${first_paint_fonts})
set_tests_properties(web_first_paint_fonts_cover_catalogues PROPERTIES TIMEOUT 60)
# The page's own words in every language of the program's catalogues.
add_test(NAME web_page_texts_complete
    COMMAND "${Python3_EXECUTABLE}" "${tests}/page_texts_complete.py" "${CMAKE_CURRENT_SOURCE_DIR}/page_texts.json"
        "${PROJECT_SOURCE_DIR}/window/translations")
set_tests_properties(web_page_texts_complete PROPERTIES TIMEOUT 60)
add_test(NAME web_zip_contents COMMAND "${tests}/check_zip.sh" "${zip}")
set_tests_properties(web_zip_contents PROPERTIES TIMEOUT 60)
tavrin_add_zip_times_test(web_zip_times "${zip}")
# What assistive technology makes of the page: Orca, and the browsers' own accessibility trees.
include("${CMAKE_CURRENT_LIST_DIR}/AssistiveTechnologyTests.cmake")
# The page through the servers it ships a configuration for.
include("${CMAKE_CURRENT_LIST_DIR}/ServerTests.cmake")
