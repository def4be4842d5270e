# `cmake --install` and `cpack`: the game, its stand-in services and its assets, laid out as the programs expect them
# (../share/sizzlyn and ../lib beside bin/), so that an installation runs from wherever it is put.

include(GNUInstallDirs)

install(TARGETS sizzlyn sizzlyn-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS sizzlyn_video LIBRARY DESTINATION lib)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_SOURCE_DIR}/assets/animations
                  ${PROJECT_SOURCE_DIR}/assets/text ${PROJECT_SOURCE_DIR}/assets/content
                  ${PROJECT_SOURCE_DIR}/assets/services ${SIZZLYN_ASSET_DIR}/audio
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sizzlyn)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/sizzlyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icons/flame.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME sizzlyn.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sizzlyn)
set(CPACK_PACKAGE_VENDOR "Sizzlyn")
set(CPACK_PACKAGE_CONTACT "Sizzlyn maintainers <maintainers@sizzlyn.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A restaurant time-management game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sizzlyn)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the programs link; the fonts are opened by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
