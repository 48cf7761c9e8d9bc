# Writes the page's service worker, SITE/sw.js, from TEMPLATE: the files it keeps (FILES, a
# comma-separated list in SITE) with the SHA-256 of each, by which it knows the copies of this
# build, and the name they are kept under, the game's VERSION and a digest of them all, so that
# every new build of the page replaces what a browser kept.
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(quoted "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "The page's file ${file} is missing from ${SITE}")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND quoted "'${file}': '${digest}'")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 12 build)
set(ZOMP_SITE_VERSION "${VERSION}-${build}")
list(JOIN quoted ", " ZOMP_SITE_FILES)
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
