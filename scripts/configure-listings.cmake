# Writes every program's English desktop entry, metainfo and manual page
# (POD) into OUT, for scripts/extract-texts.sh:
#   cmake -DOUT=DIR -P scripts/configure-listings.cmake
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
list(APPEND CMAKE_MODULE_PATH ${top}/cmake)
include(PravellPrograms)
include(PravellProgramList)
include(PravellListing)
# Neither is a text to translate.
set(PROJECT_VERSION 0)
set(PRAVELL_RELEASE_DATE 2000-01-01)
# The copyright year is in the manual page's text: the one the build sets.
file(STRINGS ${top}/CMakeLists.txt year_line REGEX "^set\\(PRAVELL_YEAR [0-9]+\\)")
string(REGEX REPLACE "^set\\(PRAVELL_YEAR ([0-9]+)\\)$" "\\1" PRAVELL_YEAR "${year_line}")
if(NOT PRAVELL_YEAR MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no PRAVELL_YEAR in ${top}/CMakeLists.txt")
endif()
get_property(programs GLOBAL PROPERTY PRAVELL_PROGRAMS)
foreach(program ${programs})
  pravell_configure_listing(${program} ${top}/res/desktop ${OUT})
  pravell_configure_man(${program} ${top}/res/man/pravell.pod.in ${OUT})
endforeach()
