# What every target of the project is built with, as one interface target,
# pravell_build_options: the warnings, Debian's hardening flags in optimized
# builds, and a sanitizer when one is asked for.

option(PRAVELL_WERROR "Treat compiler warnings as errors" OFF)
option(PRAVELL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PRAVELL_TSAN "Build with ThreadSanitizer" OFF)
# Optimized builds take Debian's hardening flags as dpkg-buildflags gives
# them (stack protector, fortified functions, format checks, full RELRO and
# immediate binding), so the packaged programs carry them.
option(PRAVELL_HARDENING "Add the hardening flags of dpkg-buildflags to optimized builds" ON)
if(PRAVELL_SANITIZE AND PRAVELL_TSAN)
  message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer cannot share a build")
endif()

add_library(pravell_warnings INTERFACE)
target_compile_options(pravell_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                                                  $<$<BOOL:${PRAVELL_WERROR}>:-Werror>)

add_library(pravell_hardening INTERFACE)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(PRAVELL_HARDENING AND DPKG_BUILDFLAGS AND NOT PRAVELL_SANITIZE AND NOT PRAVELL_TSAN
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE HARDENING_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE)
  endforeach()
  # The optimization level and debug information stay the build type's.
  string(REGEX REPLACE "(^| )-(O[0-9s]|g)( |$)" " " HARDENING_CXXFLAGS "${HARDENING_CXXFLAGS}")
  separate_arguments(HARDENING_COMPILE UNIX_COMMAND "${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS}")
  separate_arguments(HARDENING_LINK UNIX_COMMAND "${HARDENING_LDFLAGS}")
  target_compile_options(pravell_hardening INTERFACE ${HARDENING_COMPILE})
  target_link_options(pravell_hardening INTERFACE ${HARDENING_LINK})
endif()

add_library(pravell_sanitizers INTERFACE)
if(PRAVELL_SANITIZE)
  target_compile_options(pravell_sanitizers INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
  target_link_options(pravell_sanitizers INTERFACE -fsanitize=address,undefined)
elseif(PRAVELL_TSAN)
  target_compile_options(pravell_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(pravell_sanitizers INTERFACE -fsanitize=thread)
endif()

add_library(pravell_build_options INTERFACE)
target_link_libraries(pravell_build_options INTERFACE pravell_warnings pravell_hardening pravell_sanitizers)

# Links pravell_build_options into every target made in DIR and below it.
function(pravell_apply_build_options dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
      target_link_libraries(${target} PRIVATE pravell_build_options)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    pravell_apply_build_options(${subdir})
  endforeach()
endfunction()
