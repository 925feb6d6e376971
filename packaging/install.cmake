# What the packages hold.
#
# Linux (.tar.gz and .deb): the programs in bin/, the documentation (with
# the Debian copyright file and the changelog) and the configuration
# templates in share/doc/zolt-gorvu/, the sample folder in
# share/zolt-gorvu/sample/ and the man pages in share/man/man1/ (they name
# those folders under the prefix installed to; the .tar.gz's name them
# beside its bin/). The .deb's man pages are compressed, as Debian asks.
#
# Windows (.zip): one folder named as the archive, zolt-gorvu-<version>-
# windows-x64\, so that unpacking it puts nothing else beside it; in it the
# programs, the templates, a readme.txt for players and the licence, and a
# sample\ folder to try the programs in.

set(ZG_SAMPLE_DIR ${CMAKE_BINARY_DIR}/sample-data)
set(CPACK_PACKAGE_NAME zolt-gorvu)
set(CPACK_PACKAGE_VENDOR "The zolt and gorvu developers")
set(CPACK_PACKAGE_CONTACT "The zolt and gorvu developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Item checker and table dumper for Diablo and Hellfire")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  # readme.txt with CR LF line ends, whatever the checkout has.
  file(READ ${PROJECT_SOURCE_DIR}/packaging/readme.txt ZG_README)
  string(REPLACE "\r\n" "\n" ZG_README "${ZG_README}")
  string(REPLACE "\n" "\r\n" ZG_README "${ZG_README}")
  file(WRITE ${CMAKE_BINARY_DIR}/readme.txt "${ZG_README}")
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE ZG_LICENSE)
  string(REPLACE "\r\n" "\n" ZG_LICENSE "${ZG_LICENSE}")
  string(REPLACE "\n" "\r\n" ZG_LICENSE "${ZG_LICENSE}")
  file(WRITE ${CMAKE_BINARY_DIR}/LICENSE.txt "${ZG_LICENSE}")

  install(TARGETS zolt gorvu RUNTIME DESTINATION .)
  install(FILES packaging/zolt.cfg packaging/Gorvu.cfg
                ${CMAKE_BINARY_DIR}/readme.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
          DESTINATION .)
  install(FILES ${ZG_SAMPLE_DIR}/sample_game.exe sample/zolt.cfg
                sample/Gorvu.cfg
          DESTINATION sample)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_SYSTEM_NAME windows-x64)
else()
  include(GNUInstallDirs)
  set(ZG_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zolt-gorvu)
  install(TARGETS zolt gorvu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The changelog compressed as Debian keeps it: gzip -n leaves out the
  # time, so the bytes depend on the text alone.
  find_program(ZG_GZIP gzip REQUIRED)
  execute_process(COMMAND ${ZG_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog
                  OUTPUT_FILE ${CMAKE_BINARY_DIR}/changelog.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/packaging/changelog)
  install(FILES README.md LICENSE packaging/zolt.cfg packaging/Gorvu.cfg
                packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
          DESTINATION ${ZG_DOC_DIR})
  set(ZG_SAMPLE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zolt-gorvu/sample)
  install(FILES ${ZG_SAMPLE_DIR}/sample_game.exe sample/zolt.cfg
                sample/Gorvu.cfg
          DESTINATION ${ZG_SAMPLE_INSTALL_DIR})
  # The .tar.gz carries the fully static programs, which run on any Linux;
  # the .deb follows Debian and links them to the shared libraries, which
  # dpkg-shlibdeps then names as its dependencies.
  if(ZG_STATIC_RUNTIME)
    set(CPACK_GENERATOR TGZ)
    set(ZG_MAN_GZIP "")
    set(ZG_MAN_SUFFIX "")
  else()
    set(CPACK_GENERATOR DEB)
    set(ZG_MAN_GZIP ${ZG_GZIP})
    set(ZG_MAN_SUFFIX ".gz")
  endif()
  # The man pages name those two folders under the prefix installed to,
  # which is known only when installing. They are written apart from the
  # build's own pages in man-local/.
  install(CODE "
    set(ZG_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(ZG_BINARY_DIR \"${CMAKE_BINARY_DIR}\")
    set(ZG_CONFIGURED_PREFIX \"${CMAKE_INSTALL_PREFIX}\")
    set(ZG_DOC_DIR \"${ZG_DOC_DIR}\")
    set(ZG_SAMPLE_INSTALL_DIR \"${ZG_SAMPLE_INSTALL_DIR}\")
    set(ZG_MAN_GZIP \"${ZG_MAN_GZIP}\")
    include(\"${PROJECT_SOURCE_DIR}/packaging/fill_man_pages.cmake\")")
  install(FILES ${CMAKE_BINARY_DIR}/man/zolt.1${ZG_MAN_SUFFIX}
                ${CMAKE_BINARY_DIR}/man/gorvu.1${ZG_MAN_SUFFIX}
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The zolt and gorvu developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  # The summary is the first line of the description; this is the rest.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Two console tools for players of Diablo (v1.07, v1.09) and Hellfire 1.01.
Both read the game's data tables straight out of its executable, as a plain
data file, and never talk to the running game.
zolt, the item checker, tells whether the game can generate an item of a
given name and, if not, why, with the quality levels of its parts and, for
v1.09 and Hellfire 1.01, where, from which monsters and on which difficulty
it can drop.
gorvu, the table dumper, writes the game's affixes, base items, unique
items, monsters and unique monsters into five fixed-width text reports.")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
endif()
include(CPack)
