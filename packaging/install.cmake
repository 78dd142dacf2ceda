# Where `cmake --install` puts the game, and the Debian package CPack makes of
# the same layout. Included by the top CMakeLists.txt where the game is built.

set(BRAWLHAVEN_MAINTAINER "The Brawlhaven team <team@brawlhaven.example>")
# The package's own revision of the release, in its version and its changelog.
set(BRAWLHAVEN_DEBIAN_REVISION 1)
set(BRAWLHAVEN_PACKAGE_VERSION ${PROJECT_VERSION}-${BRAWLHAVEN_DEBIAN_REVISION})
# The release's time, noon UTC of its date: the changelog's date, and the
# package's files' time unless the builder sets SOURCE_DATE_EPOCH.
execute_process(COMMAND date -u -d "${BRAWLHAVEN_RELEASE_DATE} 12:00" +%s
                OUTPUT_VARIABLE BRAWLHAVEN_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -R -d @${BRAWLHAVEN_RELEASE_EPOCH}
                OUTPUT_VARIABLE BRAWLHAVEN_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/brawlhaven.metainfo.xml.in ${packaging}/${BRAWLHAVEN_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/brawlhaven.6.in ${packaging}/brawlhaven.6 @ONLY)
configure_file(packaging/changelog.Debian.in ${packaging}/changelog.Debian @ONLY)

# The manual page and the changelog compressed as Debian wants them: best
# compression, no name or time stored, so the same sources give the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(file brawlhaven.6 changelog.Debian)
  add_custom_command(OUTPUT ${packaging}/${file}.gz
                     COMMAND ${GZIP_PROGRAM} -9nkf ${packaging}/${file}
                     DEPENDS ${packaging}/${file} VERBATIM)
  list(APPEND compressed ${packaging}/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

set(data ${CMAKE_INSTALL_DATADIR}/brawlhaven)
set(entries ${CMAKE_INSTALL_DATADIR}/applications)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(metainfo ${CMAKE_INSTALL_DATADIR}/metainfo)
set(man ${CMAKE_INSTALL_MANDIR}/man6)
# The README's pictures and the developers' page keep their place beside it,
# so its links hold.
set(pictures ${CMAKE_INSTALL_DOCDIR}/docs)
# Every folder the rules below put files in.
set(quoted "")
foreach(folder ${CMAKE_INSTALL_BINDIR} ${data} ${entries} ${icons} ${metainfo} ${man} ${CMAKE_INSTALL_DOCDIR} ${pictures})
  string(APPEND quoted " \"${folder}\"")
endforeach()
install(CODE "include(\"${CMAKE_CURRENT_LIST_DIR}/install_folders.cmake\")
brawlhaven_note_new_folders(${quoted})")

install(TARGETS brawlhaven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${data})
install(FILES packaging/brawlhaven.desktop DESTINATION ${entries} RENAME ${BRAWLHAVEN_APP_ID}.desktop)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${icons})
install(FILES ${packaging}/${BRAWLHAVEN_APP_ID}.metainfo.xml DESTINATION ${metainfo})
install(FILES ${packaging}/brawlhaven.6.gz DESTINATION ${man})
install(FILES README.md packaging/copyright ${packaging}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${pictures})
install(CODE "brawlhaven_open_new_folders()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brawlhaven)
set(CPACK_PACKAGE_VENDOR "The Brawlhaven team")
set(CPACK_PACKAGE_CONTACT "${BRAWLHAVEN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The staged tree made a Debian package, and the package's bytes made the
# same under any umask: see stage.cmake and packed.cmake.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packed.cmake)
set(CPACK_BRAWLHAVEN_RELEASE_EPOCH ${BRAWLHAVEN_RELEASE_EPOCH})
set(CPACK_BRAWLHAVEN_PROGRAM ${CMAKE_INSTALL_BINDIR}/brawlhaven)
set(CPACK_BRAWLHAVEN_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides)
set(CPACK_BRAWLHAVEN_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${BRAWLHAVEN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screens' font, which the binary does not link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wrestling promotion management game")
set(CPACK_PACKAGE_DESCRIPTION "Brawlhaven is a single-player management game: you are the commissioner of
a televised wrestling promotion and run it day by day. You look after the
roster, the titles and the feuds, book a weekly Monday show, a midweek show
and a monthly pay-per-view match by match, and watch each show play out as
text. Ratings, attendance and money follow from what you book, contracts run
out, rival promotions make offers, and a board reviews your work every week.

Every wrestler, manager and promotion is fictional, and the rosters and
settings are plain text files a player can edit.")
include(CPack)
