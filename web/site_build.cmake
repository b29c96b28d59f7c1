# SPDX-License-Identifier: GPL-2.0-or-later
# Names the site's build by its content, for the service worker:
#   cmake -DSITE=FOLDER -P site_build.cmake
# writes FOLDER/site_build.js with every file of the site and its SHA-256,
# and the build's name: the SHA-256 of that list and of the worker itself.
# The file is rewritten only when something has changed, so that a browser
# sees a new worker exactly when the site is a new build.
if(NOT IS_DIRECTORY "${SITE}")
  message(FATAL_ERROR "site_build.cmake: no site folder '${SITE}' (-DSITE=FOLDER)")
endif()
set(output "${SITE}/site_build.js")
# The worker is not among its own files: the browser keeps it.
set(worker service_worker.js)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files site_build.js)
list(SORT files)
set(listing "")
set(entries "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND listing "${digest}  ${file}\n")
  if(NOT file STREQUAL worker)
    string(APPEND entries ",\n    \"${file}\": \"${digest}\"")
  endif()
endforeach()
string(SHA256 name "${listing}")
string(SUBSTRING "${entries}" 1 -1 entries)

set(content "// The build of the site that service_worker.js keeps: its name and every
// file with its SHA-256. Written by the build (web/site_build.cmake).
self.siteBuild = {
  \"name\": \"${name}\",
  \"files\": {${entries}
  }
};
")
set(previous "")
if(EXISTS "${output}")
  file(READ "${output}" previous)
endif()
if(NOT content STREQUAL previous)
  file(WRITE "${output}" "${content}")
endif()
