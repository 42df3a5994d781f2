# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What assistive technology makes of the page in ${site}, each test in an accessibility session of its own: a
# real screen reader, Orca, on the page in Chromium and in Firefox ESR, used from the keyboard alone, in the
# rounds of TAVRIN_PAGE_SCREEN_READER_ROUNDS (every round when empty); and the properties of the page's
# controls as each engine's own accessibility tree gives them over AT-SPI. Included by the page's build and by
# the tests of a page built elsewhere (built-page/); a browser, Orca or AT-SPI's client library that is not
# installed leaves its tests out.
get_filename_component(source_root "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(session "${source_root}/test_support/sessions/accessibility_session.sh")
set(tests "${CMAKE_CURRENT_LIST_DIR}")
# The Python modules these tests share with the desktop's (an AT-SPI client, Orca's speech), beside the
# sessions they run in; the page's own helpers sit beside the tests, which Python finds itself.
set(python_path "PYTHONPATH=${source_root}/test_support/sessions")
find_program(CHROMIUM chromium)
find_program(FIREFOX NAMES firefox-esr firefox)
# WebKitGTK's own browser, which its packages keep out of the PATH.
file(GLOB minibrowser_places LIST_DIRECTORIES true /usr/lib/*/webkitgtk-* /usr/lib/*/webkit2gtk-* /usr/libexec/webkit*)
find_program(MINIBROWSER MiniBrowser PATHS ${minibrowser_places} NO_DEFAULT_PATH)
find_program(ORCA orca)
execute_process(COMMAND "${Python3_EXECUTABLE}" -c "import pyatspi" RESULT_VARIABLE no_atspi_client
    OUTPUT_QUIET ERROR_QUIET)
foreach(needed IN ITEMS MINIBROWSER ORCA)
    if(NOT ${needed})
        message(STATUS "${needed} not found: its tests of the page are left out")
    endif()
endforeach()
if(no_atspi_client)
    message(STATUS "pyatspi not found: the tests of the page's accessibility tree are left out")
endif()

set(programs_chromium "${CHROMIUM}")
set(programs_firefox "${FIREFOX}")
set(programs_webkit "${MINIBROWSER}")
foreach(engine IN ITEMS chromium firefox)
    if(programs_${engine} AND ORCA)
        add_test(NAME web_screen_reader_${engine}
            COMMAND "${session}" "${Python3_EXECUTABLE}" "${tests}/page_screen_reader.py" ${engine}
                "${programs_${engine}}" "${site}" ${TAVRIN_PAGE_SCREEN_READER_ROUNDS})
        # Its waits end as soon as Orca speaks; a silence fails each step after a minute at most, and a round
        # that fails for a fault of Orca's or the browser's, which their output names, is tried up to three
        # times by the test itself, within this limit.
        set_tests_properties(web_screen_reader_${engine} PROPERTIES TIMEOUT 1200 ENVIRONMENT "${python_path}")
    endif()
endforeach()
foreach(engine IN ITEMS chromium firefox webkit)
    if(programs_${engine} AND NOT no_atspi_client)
        add_test(NAME web_accessibility_tree_${engine}
            COMMAND "${session}" "${Python3_EXECUTABLE}" "${tests}/page_accessibility_tree.py" ${engine}
                "${programs_${engine}}" "${site}")
        set_tests_properties(web_accessibility_tree_${engine} PROPERTIES TIMEOUT 300 ENVIRONMENT "${python_path}")
    endif()
endforeach()
