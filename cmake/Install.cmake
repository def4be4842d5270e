# `cmake --install` and `cpack`: the game, its stand-in services, its assets and its manual pages, laid out as
# Layout.cmake says, so that an installation runs from wherever it is put.

include(GNUInstallDirs)
set(SIZZLYN_DOCUMENTS share/doc/sizzlyn)

install(TARGETS sizzlyn sizzlyn-server RUNTIME DESTINATION ${SIZZLYN_PROGRAMS})
install(TARGETS sizzlyn_video LIBRARY DESTINATION ${SIZZLYN_MODULES})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/animations
                  ${PROJECT_SOURCE_DIR}/assets/text ${PROJECT_SOURCE_DIR}/assets/content
                  ${PROJECT_SOURCE_DIR}/assets/services ${SIZZLYN_ASSET_DIR}/audio
        DESTINATION ${SIZZLYN_ASSETS})
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/sizzlyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icons/flame.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME sizzlyn.svg)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${SIZZLYN_DOCUMENTS})

# Everything that an installation holds, which is all that `cpack` needs built.
add_custom_target(sizzlyn_installation)
add_dependencies(sizzlyn_installation sizzlyn sizzlyn-server)

# sizzlyn_install_compressed(<document> <destination>): a file of packaging/, compressed as Debian keeps manual pages
# and changelogs, with no time stamp, so that the same sources give the same bytes.
function(sizzlyn_install_compressed document destination)
    set(source ${PROJECT_SOURCE_DIR}/packaging/${document})
    set(compressed ${PROJECT_BINARY_DIR}/packaging/${document}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND gzip --best --no-name --stdout ${source} > ${compressed}
        DEPENDS ${source} VERBATIM)
    add_custom_target(sizzlyn_${document} ALL DEPENDS ${compressed})
    add_dependencies(sizzlyn_installation sizzlyn_${document})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()

sizzlyn_install_compressed(sizzlyn.6 ${CMAKE_INSTALL_MANDIR}/man6)
sizzlyn_install_compressed(sizzlyn-server.6 ${CMAKE_INSTALL_MANDIR}/man6)
sizzlyn_install_compressed(changelog ${SIZZLYN_DOCUMENTS})

# The changelog's latest entry is the version that the package says it is.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^sizzlyn \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog begins with no entry for version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizzlyn)
set(CPACK_PACKAGE_VENDOR "Sizzlyn")
set(CPACK_PACKAGE_CONTACT "Sizzlyn developers <maintainers@sizzlyn.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "restaurant time-management game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs link; the fonts are opened by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
