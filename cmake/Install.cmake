# `cmake --install build/<preset> --prefix P`: the game in P/bin, its assets in P/share/quorendil/assets (where
# the game looks when there is no assets folder beside it), a desktop entry and the icon at each theme size.

include(GNUInstallDirs)

install(TARGETS quorendil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${QUORENDIL_ASSETS}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/quorendil/assets
        PATTERN Desktop EXCLUDE)
install(DIRECTORY "${QUORENDIL_ASSETS}/Desktop/icons" DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES "${CMAKE_SOURCE_DIR}/assets/desktop/quorendil.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
