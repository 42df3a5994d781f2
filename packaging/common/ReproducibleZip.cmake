# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavrin_add_zip(ZIP FOLDER STAMP): the zip of FOLDER (make_zip.sh: the same files give the same zip), made
# once STAMP (a file the folder's own rule makes) is there.
function(tavrin_add_zip zip folder stamp)
    add_custom_command(OUTPUT "${zip}"
        COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_zip.sh" "${zip}" "${folder}"
        DEPENDS "${stamp}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_zip.sh"
            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copy_at_source_time.sh"
        VERBATIM)
endfunction()

# tavrin_add_zip_times_test(NAME ZIP): the test that every entry of ZIP has the time SOURCE_DATE_EPOCH gives.
function(tavrin_add_zip_times_test name zip)
    add_test(NAME ${name} COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tests/check_zip_times.sh" "${zip}")
    set_tests_properties(${name} PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
endfunction()
