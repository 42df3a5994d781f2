# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package's version, which names the Debian release it is built on, and the changelog that
# carries it. A package depends on the library packages of its release (Debian 13 renamed Qt's for the
# 64-bit time change), so each release gets a build and, as Debian's own rebuilds for a stable release do,
# a version of its own: 1.0.0-1~deb12 on Debian 12, 1.0.0-1~deb13 on Debian 13. The two files never share a
# name, and the older release's sorts first. Elsewhere (a release without a number, another distribution)
# the version is the plain one.
set(TAVRIN_DEBIAN_REVISION 1)

# packaging/linux/debian/changelog starts at the plain version; the packaged copy's newest entry names the build's.
set(changelog_source "${PROJECT_SOURCE_DIR}/packaging/linux/debian/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog_source}")
file(READ "${changelog_source}" changelog)
set(head "^tavrin \\(${PROJECT_VERSION}-${TAVRIN_DEBIAN_REVISION}\\) ([a-z-]+);")
if(NOT changelog MATCHES "${head}")
    message(FATAL_ERROR "packaging/linux/debian/changelog does not start at ${PROJECT_VERSION}-${TAVRIN_DEBIAN_REVISION}")
endif()
cmake_host_system_information(RESULT os_id QUERY DISTRIB_ID)
cmake_host_system_information(RESULT os_release QUERY DISTRIB_VERSION_ID)
cmake_host_system_information(RESULT os_codename QUERY DISTRIB_VERSION_CODENAME)
if(os_id STREQUAL "debian" AND os_release MATCHES "^[0-9]+$" AND os_codename MATCHES "^[a-z]+$")
    set(TAVRIN_DEBIAN_RELEASE "${os_release}")
    string(APPEND TAVRIN_DEBIAN_REVISION "~deb${os_release}")
    string(REGEX REPLACE "${head}" "tavrin (${PROJECT_VERSION}-${TAVRIN_DEBIAN_REVISION}) ${os_codename};"
        changelog "${changelog}")
endif()
set(TAVRIN_DEBIAN_CHANGELOG "${PROJECT_BINARY_DIR}/packaging/changelog.Debian")
file(CONFIGURE OUTPUT "${TAVRIN_DEBIAN_CHANGELOG}" CONTENT "${changelog}" @ONLY)
