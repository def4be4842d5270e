# `cmake --install` and `cpack`: the game, its stand-in services, its assets and its manual pages, laid out as
# Layout.cmake says, so that an installation runs from wherever it is put. The package is two: sizzlyn, for one
# architecture, and the assets in sizzlyn-data, for every architecture.

include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

install(TARGETS sizzlyn sizzlyn-server RUNTIME DESTINATION ${SIZZLYN_PROGRAMS})
install(TARGETS sizzlyn_video LIBRARY DESTINATION ${SIZZLYN_MODULES})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/animations
                  ${PROJECT_SOURCE_DIR}/assets/text ${PROJECT_SOURCE_DIR}/assets/content
                  ${PROJECT_SOURCE_DIR}/assets/services ${SIZZLYN_ASSET_DIR}/audio
        DESTINATION ${SIZZLYN_ASSETS} COMPONENT data)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/sizzlyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icons/flame.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME sizzlyn.svg)

# Everything that an installation holds, which is all that `cpack` needs built.
add_custom_target(sizzlyn_installation)
add_dependencies(sizzlyn_installation sizzlyn sizzlyn-server)

# sizzlyn_compressed(<variable> <document>): a file of packaging/, compressed as Debian keeps manual pages and
# changelogs, with no time stamp, so that the same sources give the same bytes. The variable names the compressed file.
function(sizzlyn_compressed variable document)
    set(source ${PROJECT_SOURCE_DIR}/packaging/${document})
    set(compressed ${PROJECT_BINARY_DIR}/packaging/${document}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND gzip --best --no-name --stdout ${source} > ${compressed}
        DEPENDS ${source} VERBATIM)
    add_custom_target(sizzlyn_${document} ALL DEPENDS ${compressed})
    add_dependencies(sizzlyn_installation sizzlyn_${document})
    set(${variable} ${compressed} PARENT_SCOPE)
endfunction()

sizzlyn_compressed(game_page sizzlyn.6)
sizzlyn_compressed(server_page sizzlyn-server.6)
sizzlyn_compressed(changelog changelog)
install(FILES ${game_page} ${server_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Each package has the copyright and the changelog in a folder of its own name.
set(copyright ${PROJECT_SOURCE_DIR}/packaging/copyright)
install(FILES ${copyright} ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sizzlyn)
install(FILES ${copyright} ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sizzlyn-data COMPONENT data)

# The changelog's latest entry is the version that the packages say they are.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^sizzlyn \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog begins with no entry for version ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizzlyn)
set(CPACK_PACKAGE_VENDOR "Sizzlyn")
set(CPACK_PACKAGE_CONTACT "Sizzlyn developers <maintainers@sizzlyn.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

# The libraries come from what the programs link; the fonts are opened by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME sizzlyn)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)

file(READ ${PROJECT_SOURCE_DIR}/packaging/description about)
set(CPACK_DEBIAN_GAME_DESCRIPTION "restaurant time-management game\n${about}")
set(CPACK_DEBIAN_DATA_DESCRIPTION "restaurant time-management game - data\n${about}
This package holds the pictures, animations, texts, content tables and sounds
of the game.")
include(CPack)
cpack_add_component(game DEPENDS data)
cpack_add_component(data)
