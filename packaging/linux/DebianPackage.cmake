# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package's own fields. The version carries a package revision, as a package built from a
# released source does, and the release it is built for (DebianRelease.cmake).
set(CPACK_DEBIAN_PACKAGE_RELEASE "${TAVRIN_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The long description is the metainfo's, so apt and a software centre tell the same story: its paragraphs
# (those in the source language), with the markup taken out and wrapped for the control file.
# A semicolon would split CMake's lists, so it travels as a unit separator until the text is done.
file(READ "${PROJECT_SOURCE_DIR}/packaging/linux/org.tavrin.TavrinA1.metainfo.xml" metainfo)
string(ASCII 31 semicolon)
string(REPLACE ";" "${semicolon}" metainfo "${metainfo}")
string(REGEX MATCH "<description>(.*)</description>" description "${metainfo}")
string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${CMAKE_MATCH_1}")
set(long_description "")
foreach(paragraph IN LISTS paragraphs)
    if(NOT long_description STREQUAL "")
        string(APPEND long_description "\n")
    endif()
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(REGEX REPLACE "[ \t\r\n]+" " " paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    foreach(entity IN ITEMS "lt=<" "gt=>" "quot=\"" "apos='" "amp=&")
        string(REGEX MATCH "^([a-z]*)=(.*)$" _ "${entity}")
        string(REPLACE "&${CMAKE_MATCH_1}${semicolon}" "${CMAKE_MATCH_2}" paragraph "${paragraph}")
    endforeach()
    # CPack puts a space before each line; Debian's limit is 80 columns.
    string(REPLACE " " ";" words "${paragraph}")
    set(line "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 79)
            string(APPEND long_description "${line}\n")
            set(line "${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND long_description "${line}\n")
endforeach()
if(long_description STREQUAL "")
    message(FATAL_ERROR "the metainfo has no description paragraph for the package")
endif()
string(REPLACE "${semicolon}" ";" long_description "${long_description}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${long_description}")
