# Run by CPack on the staged files before it packs them: Debian keeps a game's
# program in /usr/games, not /usr/bin. The data stays where the program
# looks for it, share/brawlhaven beside its folder.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/brawlhaven" "${usr}/games/brawlhaven")
file(GLOB others "${usr}/bin/*")
if(NOT others)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
