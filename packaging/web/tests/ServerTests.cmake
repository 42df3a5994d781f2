# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page behind each web server it ships a configuration for (packaging/web/servers/), from Debian's
# packages: over HTTP, then in Chromium and Firefox, online and with the server gone. Included by
# BrowserTests.cmake, which finds the browsers (CHROMIUM, FIREFOX) and names the page's folder (site). A server
# that is not installed leaves its test out.
set(server_tests "${CMAKE_CURRENT_LIST_DIR}")
if(CHROMIUM AND FIREFOX)
    foreach(server IN ITEMS caddy nginx apache)
        set(program_name "${server}")
        if(server STREQUAL "apache")
            set(program_name apache2)
        endif()
        # nginx and apache2 are in /usr/sbin, which a user's PATH may not hold.
        find_program(TAVRIN_${server}_PROGRAM ${program_name} PATHS /usr/sbin /sbin)
        if(TAVRIN_${server}_PROGRAM)
            add_test(NAME web_served_by_${server}
                COMMAND "${Python3_EXECUTABLE}" "${server_tests}/page_through_server.py" ${server}
                    "${CHROMIUM}" "${FIREFOX}" "${site}")
            set_tests_properties(web_served_by_${server} PROPERTIES TIMEOUT 300)
        else()
            message(STATUS "${program_name} not found: the page's test through ${server} is left out")
        endif()
    endforeach()
else()
    message(STATUS "Chromium or Firefox not found: the page's tests through web servers are left out")
endif()
