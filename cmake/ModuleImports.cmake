# Writes, as a linker's dynamic list, the symbols a loadable module leaves for
# its host to define: run as a script (cmake -P) with NM, MODULE and OUTPUT.
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not list ${MODULE}")
endif()
string(REGEX MATCHALL "U [^\n@ ]+" undefined "${listing}")
set(list "{\n")
foreach(entry ${undefined})
  string(SUBSTRING "${entry}" 2 -1 symbol)
  string(APPEND list "  ${symbol};\n")
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUTPUT} "${list}")
