# Run by CPack on the package it made. The members of a .deb's outer archive
# carry the modes of CPack's temporary files, which follow the builder's
# umask; they are set to 0644, as dpkg-deb writes them, so that the package's
# bytes do not depend on the umask.

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" size)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  # Each member: a header of 60 characters, its mode at 40 (8 wide), its size
  # at 48 (10 wide), then the member, padded to an even length.
  set(offset 8)
  while(offset LESS size)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb} has a member header at ${offset} without a size")
    endif()
    math(EXPR at "${offset} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd "of=${deb}" bs=1 seek=${at} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
