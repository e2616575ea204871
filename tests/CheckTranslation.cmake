# The Chinese translation is complete: lupdate over the sources, run on a copy of the .ts,
# finds no message that is new (it would be unfinished) or gone (vanished), and every
# translation keeps the placeholders (%1, %2, ...) of its source text.
# Arguments: LUPDATE, TS_FILE, SOURCE_DIR, WORK_DIR, OPTIONS (separated by "|").
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(ts_name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${ts_name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
string(REPLACE "|" ";" options "${OPTIONS}")
execute_process(
  COMMAND "${LUPDATE}" ${options} "${SOURCE_DIR}/src/core" "${SOURCE_DIR}/src/render" "${SOURCE_DIR}/src/gui"
          -ts "${copy}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}${errors}")
endif()

file(READ "${copy}" ts)
# Semicolons would split the CMake lists below.
string(REPLACE ";" "<semicolon>" ts "${ts}")
string(REPLACE "</message>" "</message>;" messages "${ts}")
set(problems "")
foreach(message IN LISTS messages)
  if(NOT message MATCHES "<source>(.*)</source>")
    continue()
  endif()
  set(source "${CMAKE_MATCH_1}")
  if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND problems "\n  ${CMAKE_MATCH_1}: ${source}")
    continue()
  endif()
  set(translation "")
  if(message MATCHES "<translation>(.*)</translation>")
    set(translation "${CMAKE_MATCH_1}")
  endif()
  string(REGEX MATCHALL "%[1-9]" wanted "${source}")
  string(REGEX MATCHALL "%[1-9]" found "${translation}")
  list(SORT wanted)
  list(SORT found)
  if(NOT wanted STREQUAL found)
    string(APPEND problems "\n  placeholders differ: ${source} -> ${translation}")
  endif()
endforeach()
if(problems)
  string(REPLACE "<semicolon>" ";" problems "${problems}")
  message(FATAL_ERROR "${ts_name} is not complete (run the build target update_translations, then translate):${problems}")
endif()
message(STATUS "${output}")
