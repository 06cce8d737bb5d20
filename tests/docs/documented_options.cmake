# The options that each program's --help lists, made from the option tables,
# against the lists in its manual page, the README and its document: fails
# naming every option that one of them lacks or that the program does not know.
# Run with -DWINDOW=<wavemix> -DRENDER=<wavemix-render> -DSOURCE_DIR=<source> -P.

# The option names in `text`, a list of fragments that each start with an
# option: "-h, --help ...", "--type N ...", "-o FILE ...". An option's long
# name stands for its short alias.
function(option_names out)
  set(names)
  foreach(fragment IN LISTS ARGN)
    if(fragment MATCHES "^(-[A-Za-z], |-[A-Za-z] \", \" )?(--?[A-Za-z][A-Za-z-]*)")
      list(APPEND names ${CMAKE_MATCH_2})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# `text` with semicolons, CMake's list separator, made harmless.
function(read_text file out)
  file(READ ${SOURCE_DIR}/${file} text)
  string(REPLACE ";" "," text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The part of `text` from the line that `start` begins to the first `end`
# after it; fails when `start` is missing, so that a renamed heading is noticed.
function(text_part text start end out)
  string(FIND "${text}" "${start}" from)
  if(from EQUAL -1)
    message(FATAL_ERROR "no \"${start}\" to find the option list by")
  endif()
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(LENGTH "${start}" skip)
  string(SUBSTRING "${rest}" ${skip} -1 after)
  string(FIND "${after}" "${end}" to)
  if(NOT to EQUAL -1)
    math(EXPR to "${to} + ${skip}")
    string(SUBSTRING "${rest}" 0 ${to} rest)
  endif()
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# The options that `program --help` lists: the lines that start with two
# blanks and a dash.
function(help_options program out)
  execute_process(COMMAND ${program} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --help: status ${status}")
  endif()
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "\n  -[^\n]*" lines "\n${text}")
  list(TRANSFORM lines REPLACE "^\n  " "")
  option_names(names ${lines})
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The options of a manual page's OPTIONS section: each .TP item's first line.
function(manual_options file out)
  read_text(${file} text)
  text_part("${text}" "\n.SH OPTIONS\n" "\n.SH " section)
  string(REPLACE "\\-" "-" section "${section}")
  string(REGEX MATCHALL "\n\\.TP\n\\.[BIR]+ [^\n]*" items "${section}")
  list(TRANSFORM items REPLACE "^\n\\.TP\n\\.[BIR]+ " "")
  option_names(names ${items})
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The options in the inline code (`--type N`) of a Markdown text, outside its
# code blocks.
function(markdown_options text out)
  string(REGEX REPLACE "```[^`]*```" "" text "${text}")
  string(REGEX MATCHALL "`-[^`\n]*`" spans "${text}")
  list(TRANSFORM spans REPLACE "`" "")
  option_names(names ${spans})
  set(${out} ${names} PARENT_SCOPE)
endfunction()

set(failures)
# Appends to `failures` what `listed` (the program's) and `documented` (a
# document's) do not share.
function(compare program where listed documented)
  set(lacking ${listed})
  set(unknown ${documented})
  if(documented)
    list(REMOVE_ITEM lacking ${documented})
  endif()
  if(listed)
    list(REMOVE_ITEM unknown ${listed})
  endif()
  foreach(option IN LISTS lacking)
    list(APPEND failures "${where} lacks ${option}, which ${program} --help lists")
  endforeach()
  foreach(option IN LISTS unknown)
    list(APPEND failures "${where} names ${option}, which ${program} --help does not list")
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

help_options(${WINDOW} window)
help_options(${RENDER} render)
if(NOT window OR NOT render)
  message(FATAL_ERROR "no options in --help: wavemix gave \"${window}\", "
                      "wavemix-render \"${render}\"")
endif()

manual_options(packaging/wavemix.1 documented)
compare(wavemix "packaging/wavemix.1" "${window}" "${documented}")
manual_options(packaging/wavemix-render.1 documented)
compare(wavemix-render "packaging/wavemix-render.1" "${render}" "${documented}")

read_text(README.md readme)
text_part("${readme}" "\n### Start options\n" "\n#" part)
markdown_options("${part}" documented)
compare(wavemix "README.md's \"Start options\"" "${window}" "${documented}")
text_part("${readme}" "\nOptions: " "\n\n" part)
markdown_options("${part}" documented)
compare(wavemix-render "README.md's \"Options:\" of wavemix-render" "${render}" "${documented}")

read_text(docs/window.md text)
text_part("${text}" "\n## Start options\n" "\n#" part)
markdown_options("${part}" documented)
compare(wavemix "docs/window.md's \"Start options\"" "${window}" "${documented}")
read_text(docs/wavemix-render.md text)
text_part("${text}" "\n## Options\n" "\n#" part)
# The table's first column; the text around it mentions options in passing.
string(REGEX MATCHALL "\n\\| `[^`\n]*`" cells "${part}")
markdown_options("${cells}" documented)
compare(wavemix-render "docs/wavemix-render.md's option table" "${render}" "${documented}")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The documented options differ from the programs':\n  ${text}")
endif()
