# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tavrin_add_zip(ZIP FOLDER STAMP): the zip of FOLDER, made once STAMP (a file the folder's own rule makes)
# is there. The folder's files go in by name, in one fixed order and without the zip tool's extra fields
# (owners, access times), so that the same files give the same zip.
function(tavrin_add_zip zip folder stamp)
    get_filename_component(parent "${folder}" DIRECTORY)
    get_filename_component(name "${folder}" NAME)
    add_custom_command(OUTPUT "${zip}"
        COMMAND "${CMAKE_COMMAND}" -E rm -f "${zip}"
        COMMAND sh -c "find '${name}' -type f | LC_ALL=C sort | zip -X -q '${zip}' -@"
        WORKING_DIRECTORY "${parent}"
        DEPENDS "${stamp}"
        VERBATIM)
endfunction()
