# cmake --install build/release --prefix DIR lays the game out as a desktop expects it. The programs find their assets
# beside themselves in a build tree, and in ../share/glimora/assets when installed, so DIR may lie anywhere.

include(GNUInstallDirs)

install(TARGETS glimora glimora-server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/glimora/assets")
install(FILES "${PROJECT_SOURCE_DIR}/cmake/install/glimora.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/assets/sprites/brand/icon.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME glimora.svg)
