# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Linux distribution asks of an installed program beyond the program itself: a manual page, the
# copyright and changelog in Debian's formats, a binary without a run path (Qt's project setup gives it
# $ORIGIN, which a program in /usr/bin must not search), and with --strip no compiler notes either.
find_program(GZIP_PROGRAM gzip REQUIRED)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# -n leaves the source's name and time out of the header, so the archive depends on the text alone.
set(compressed_files "")
foreach(pair IN ITEMS
        "${CMAKE_CURRENT_SOURCE_DIR}/tavrin.1=tavrin.1.gz" "${TAVRIN_DEBIAN_CHANGELOG}=changelog.Debian.gz")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 output)
    add_custom_command(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${output}"
        COMMAND "${GZIP_PROGRAM}" -n -9 -c "${source}" > "${output}"
        DEPENDS "${source}"
        VERBATIM)
    list(APPEND compressed_files "${CMAKE_CURRENT_BINARY_DIR}/${output}")
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${compressed_files})

install(FILES "${CMAKE_CURRENT_BINARY_DIR}/tavrin.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES debian/copyright "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz"
    DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# Lintian's overrides, and from Debian 13 on, whose lintian validates the AppStream metadata, the one for that.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    debian/lintian-overrides debian/lintian-overrides-appstream)
file(READ debian/lintian-overrides overrides)
if(TAVRIN_DEBIAN_RELEASE GREATER_EQUAL 13)
    file(READ debian/lintian-overrides-appstream appstream_overrides)
    string(APPEND overrides "\n${appstream_overrides}")
endif()
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides" CONTENT "${overrides}" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME tavrin)

set_target_properties(tavrin PROPERTIES INSTALL_RPATH "")
# CMake's own strip keeps .comment (the compiler's version) and .note; dh_strip drops both, and so do we.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tavrin>\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
