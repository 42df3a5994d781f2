# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DSITE=FOLDER -DTEMPLATE=service-worker.js.in -P service_worker.cmake
#
# Writes FOLDER/service-worker.js: the page's own files (every file at the top of the folder but the worker
# itself; the licence notices and the source in the folders below are read online) and the hash of their
# names and content, which names the release's cache.
file(GLOB files RELATIVE "${SITE}" LIST_DIRECTORIES false "${SITE}/*")
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(index "")
set(quoted "")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" hash)
    string(APPEND index "${hash}  ${file}\n")
    list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 release "${index}")
string(SUBSTRING "${release}" 0 16 TAVRIN_PRECACHE_HASH)
list(JOIN quoted ", " TAVRIN_PRECACHE_FILES)
configure_file("${TEMPLATE}" "${SITE}/service-worker.js" @ONLY)
