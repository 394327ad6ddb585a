# The game looks for its assets in share/fernhollow beside its own bin, so the prefix may be moved.
install(TARGETS fernhollow DESTINATION bin)
install(DIRECTORY ${ASSETS_DIR}/ DESTINATION share/fernhollow)
install(FILES ${ASSETS_SOURCE}/fernhollow.desktop DESTINATION share/applications)
install(FILES ${ASSETS_SOURCE}/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME fernhollow.svg)
