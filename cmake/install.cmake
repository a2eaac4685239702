# cmake --install build/release --prefix DIR lays the game out as a desktop expects it. The programs find their assets
# beside themselves in a build tree, and in ../share/glimora/assets when installed, so DIR may lie anywhere.

include(GNUInstallDirs)

install(TARGETS glimora glimora-server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/glimora/assets")
install(FILES "${PROJECT_SOURCE_DIR}/assets/sprites/brand/icon.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME glimora.svg)

# The desktop entry starts the game and shows its icon by their installed paths, since a prefix need not be on PATH nor
# among the desktop's data folders; the prefix is known only when installing (--prefix). A path with a space or another
# reserved character is quoted as the entry's format wants.
install(CODE "set(GLIMORA_TEMPLATE \"${PROJECT_SOURCE_DIR}/cmake/install/glimora.desktop.in\")
    set(GLIMORA_STAGE \"${PROJECT_BINARY_DIR}/install\")
    set(GLIMORA_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(GLIMORA_ICONDIR \"${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps\")
    set(GLIMORA_APPLICATIONS \"${CMAKE_INSTALL_DATADIR}/applications\")" COMPONENT desktop)
install(CODE [[
    cmake_path(ABSOLUTE_PATH GLIMORA_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
        OUTPUT_VARIABLE program)
    cmake_path(APPEND program glimora)
    string(REPLACE "%" "%%" GLIMORA_EXEC "${program}")
    if(GLIMORA_EXEC MATCHES "[] \t\"'\\><~|&;$*?#()`[]")
        string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" GLIMORA_EXEC "${GLIMORA_EXEC}")
        set(GLIMORA_EXEC "\"${GLIMORA_EXEC}\"")
    endif()
    # A backslash is escaped once more, as in every text of the entry.
    string(REPLACE "\\" "\\\\" GLIMORA_EXEC "${GLIMORA_EXEC}")
    # The icon by its path too: a prefix's icons are looked for only where that prefix is among the data folders.
    cmake_path(ABSOLUTE_PATH GLIMORA_ICONDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE icon)
    cmake_path(APPEND icon glimora.svg)
    string(REPLACE "\\" "\\\\" GLIMORA_ICON "${icon}")
    if("${GLIMORA_EXEC}${GLIMORA_ICON}" MATCHES "\n")
        message(FATAL_ERROR "A desktop entry cannot name a path with a line break: ${program}")
    endif()
    configure_file("${GLIMORA_TEMPLATE}" "${GLIMORA_STAGE}/glimora.desktop" @ONLY)
    cmake_path(ABSOLUTE_PATH GLIMORA_APPLICATIONS BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
        OUTPUT_VARIABLE applications)
    file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${GLIMORA_STAGE}/glimora.desktop")
]] COMPONENT desktop)
