# Writes the manual page from the program's --help text.
#   cmake -DPROGRAM=<dragon-shmup> -DOUTPUT=<file.6> -P ManPage.cmake
# Lines "  --option ARG   text" become one entry each; a more deeply indented
# line goes on with the entry above it.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# roff: a backslash is doubled, a minus sign is \-, and a leading dot or quote is escaped.
function(roff text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (--[^ ]+( [A-Z][A-Za-z]*)?) +(.*)$")
    roff("${CMAKE_MATCH_1}" option)
    roff("${CMAKE_MATCH_3}" text)
    string(APPEND options ".TP\n.B ${option}\n${text}\n")
  elseif(line MATCHES "^    +(.*)$")
    roff("${CMAKE_MATCH_1}" text)
    string(APPEND options "${text}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lists no options")
endif()

file(WRITE ${OUTPUT} ".TH DRAGON\\-SHMUP 6 \"\" \"dragon-shmup\" \"Games\"
.SH NAME
dragon\\-shmup \\- a 2D horizontal shoot\\-'em\\-up
.SH SYNOPSIS
.B dragon\\-shmup
[\\fIoptions\\fR]
.SH DESCRIPTION
The player's dragon flies through levels of timed enemy waves, bullets and
bosses. Arrow keys or a game controller's d\\-pad and sticks steer it, a mouse
drag or touch drags it, and it fires by itself.
.SH OPTIONS
${options}")
