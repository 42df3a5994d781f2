# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Linux distribution asks of an installed program beyond the program itself: a manual page, and a
# binary without a run path (Qt's project setup gives it $ORIGIN, which a program in /usr/bin must not search).
# The Debian package's own files (copyright, changelog, lintian's overrides) are debhelper's, from debian/.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES tavrin.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
set_target_properties(tavrin PROPERTIES INSTALL_RPATH "")
