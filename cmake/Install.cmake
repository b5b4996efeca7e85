# `cmake --install` puts the game, its package, a desktop entry and its icon under the prefix. The game finds its
# package at ../share/wexo from its own folder, so the installed copy runs from anywhere.
install(TARGETS wexo RUNTIME DESTINATION bin)
install(DIRECTORY ${WEXO_PACKAGE}/ DESTINATION share/wexo)
install(FILES scripts/wexo.desktop DESTINATION share/applications)
install(FILES content/art/Playset/ui/wexo_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME wexo.svg)
