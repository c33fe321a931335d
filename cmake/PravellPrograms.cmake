# The programs, each declared once (pravell_program, called in the top
# CMakeLists.txt): the star it plays, the comment of its desktop entry and
# the words for its star. Every folder builds its part of each declared
# program from the list and these values: res/ its resources, desktop entry,
# metainfo, icons and manual page; app/ the program; tests/ its end-to-end
# tests; bench/ what measures it. What else differs between the programs is
# data in their tables (board/PravellProgram.h) and resources (res/).

# pravell_program(NAME STAR n COMMENT text DESCRIBES text)
function(pravell_program name)
  cmake_parse_arguments(PROGRAM "" "STAR;COMMENT;DESCRIBES" "" ${ARGN})
  if(NOT PROGRAM_STAR OR NOT PROGRAM_COMMENT OR NOT PROGRAM_DESCRIBES)
    message(FATAL_ERROR "pravell_program(${name}): STAR, COMMENT and DESCRIBES are needed")
  endif()
  set_property(GLOBAL APPEND PROPERTY PRAVELL_PROGRAMS ${name})
  foreach(field STAR COMMENT DESCRIBES)
    set_property(GLOBAL PROPERTY PRAVELL_${name}_${field} "${PROGRAM_${field}}")
  endforeach()
  set(PRAVELL_PROGRAMS ${PRAVELL_PROGRAMS} ${name} PARENT_SCOPE)
endfunction()

# pravell_program_get(NAME FIELD VARIABLE): one of a declared program's values
# (STAR, COMMENT, DESCRIBES; TITLE is the name capitalised, "Pravell4").
function(pravell_program_get name field variable)
  if(field STREQUAL "TITLE")
    string(SUBSTRING ${name} 0 1 first)
    string(SUBSTRING ${name} 1 -1 rest)
    string(TOUPPER ${first} first)
    set(${variable} ${first}${rest} PARENT_SCOPE)
  else()
    get_property(value GLOBAL PROPERTY PRAVELL_${name}_${field})
    set(${variable} "${value}" PARENT_SCOPE)
  endif()
endfunction()

# pravell_program_targets(SUFFIX VARIABLE): a target for each program,
# "<program><SUFFIX>" (pravell4_resources, pravell6_resources).
function(pravell_program_targets suffix variable)
  set(targets)
  foreach(program ${PRAVELL_PROGRAMS})
    list(APPEND targets ${program}${suffix})
  endforeach()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()
