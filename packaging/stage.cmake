# Run by CPack on the staged tree before it packs it: what makes the package
# a Debian one rather than a copy of an install, and the same bytes from any
# clone, at any time, under any umask.

# The archives' times: the release's own unless the builder chose one.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_BRAWLHAVEN_RELEASE_EPOCH})
endif()

set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(program "${usr}/${CPACK_BRAWLHAVEN_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "The staged tree ${usr} holds no ${CPACK_BRAWLHAVEN_PROGRAM}")
endif()

# strip leaves the compiler's version notes, which a package does without.
execute_process(COMMAND "${CPACK_BRAWLHAVEN_OBJCOPY}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)

# lintian's notes on the package that are answered, each with its reason. An
# override that matches nothing is a warning of its own, and which pieces of
# text stand alone as words depends on the optimisation, so a spelling
# override is kept only when the program holds its word.
file(READ "${CPACK_BRAWLHAVEN_OVERRIDES}" overrides)
string(REGEX MATCHALL "spelling-error-in-binary [^ ]+" spelled "${overrides}")
foreach(entry IN LISTS spelled)
  string(REPLACE "spelling-error-in-binary " "" word "${entry}")
  execute_process(COMMAND grep -a -q -w -F -e "${word}" "${program}" RESULT_VARIABLE absent)
  if(absent EQUAL 1)
    string(REGEX REPLACE "[^\n]*spelling-error-in-binary ${word} [^\n]*\n" "" overrides "${overrides}")
  elseif(NOT absent EQUAL 0)
    message(FATAL_ERROR "grep cannot read ${program}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
file(WRITE "${usr}/share/lintian/overrides/brawlhaven" "${overrides}")
file(CHMOD "${usr}/share/lintian/overrides/brawlhaven" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# dpkg makes a folder that is not there yet with the package's mode.
include(${CMAKE_CURRENT_LIST_DIR}/install_folders.cmake)
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
brawlhaven_open_folders(${folders})
