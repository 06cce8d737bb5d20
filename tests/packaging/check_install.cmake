# Installs the build into an empty prefix and checks that exactly the expected
# files arrive, that the installed tool runs, that the icons have their sizes
# and the compressed files are gzip, and that the manual pages carry the release.
# Run with -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... [-DEMULATOR=...] -P.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(icon_sizes 48 64 128 256)
set(expected
  bin/wavemix
  bin/wavemix-render
  share/applications/${APP_ID}.desktop
  share/doc/wavemix/changelog.gz
  share/doc/wavemix/copyright
  share/man/man1/wavemix-render.1.gz
  share/man/man1/wavemix.1.gz
  share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN LISTS icon_sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " got)
  list(JOIN expected "\n  " want)
  message(FATAL_ERROR "installed files:\n  ${got}\nwant:\n  ${want}")
endif()

# EMULATOR runs a cross build's programs; empty in a native build.
execute_process(COMMAND ${EMULATOR} ${PREFIX}/bin/wavemix-render --version
                OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^wavemix-render [0-9]")
  message(FATAL_ERROR "installed wavemix-render --version: status ${status}, printed ${version}")
endif()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS icon_sizes)
  set(icon share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${PREFIX}/${icon} header HEX LIMIT 24)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon}: signature ${signature}, ${width} x ${height}, want a "
                        "${size} x ${size} PNG")
  endif()
endforeach()

foreach(compressed IN ITEMS share/doc/wavemix/changelog.gz share/man/man1/wavemix.1.gz
                            share/man/man1/wavemix-render.1.gz)
  file(READ ${PREFIX}/${compressed} magic HEX LIMIT 2)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "${compressed} is not gzip: starts with ${magic}")
  endif()
endforeach()

# The manual pages' header names the release's day and the project's version.
foreach(page IN ITEMS wavemix wavemix-render)
  execute_process(COMMAND gzip -dc ${PREFIX}/share/man/man1/${page}.1.gz
                  OUTPUT_VARIABLE text RESULT_VARIABLE status)
  string(REGEX MATCH "^[^\n]*" header "${text}")
  string(REPLACE "." "\\." version "${VERSION}")
  if(NOT status EQUAL 0 OR
     NOT header MATCHES "^\\.TH [A-Z-]+ 1 \"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\" \"wavemix ${version}\"")
    message(FATAL_ERROR "${page}(1) starts with \"${header}\", want the release's day and "
                        "\"wavemix ${VERSION}\"")
  endif()
endforeach()
