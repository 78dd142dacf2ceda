# Folder modes, for the install script and the package's staging. The
# folders an install makes are opened to everyone (0755), as a package's are,
# whatever the umask of whoever installs: a root with umask 077 would
# otherwise leave the game's documents and even its menu entry's folder
# unreadable to players. Folders that were there before keep their modes.

# Called before any file is installed with the folders, relative to the
# prefix, that the install puts files in: notes which of them, and of their
# parents, do not exist yet. (The folders a directory rule copies are set to
# 0755 by CMake itself; their parents are not.)
function(brawlhaven_note_new_folders)
  set(new "")
  foreach(folder IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    cmake_path(SET path NORMALIZE "$ENV{DESTDIR}${folder}")
    string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
    while(NOT EXISTS "${path}")
      list(APPEND new "${path}")
      cmake_path(GET path PARENT_PATH parent)
      if(parent STREQUAL path OR parent STREQUAL "")
        break()
      endif()
      set(path "${parent}")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES new)
  set_property(GLOBAL PROPERTY brawlhaven_new_folders "${new}")
endfunction()

# Called after the last file is installed.
function(brawlhaven_open_new_folders)
  get_property(new GLOBAL PROPERTY brawlhaven_new_folders)
  brawlhaven_open_folders(${new})
endfunction()

# Sets each of the folders given that exists to 0755.
function(brawlhaven_open_folders)
  foreach(path IN LISTS ARGN)
    if(IS_DIRECTORY "${path}")
      file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                       WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
endfunction()
