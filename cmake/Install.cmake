# The programs look for their files in ../share/velmora, so the prefix can be moved.
install(TARGETS velmora velmora-drive RUNTIME DESTINATION bin)

set(baked ${CMAKE_BINARY_DIR}/assets)
set(authored ${CMAKE_SOURCE_DIR}/assets)
install(DIRECTORY ${baked}/atlases ${baked}/fonts ${baked}/sounds
    ${authored}/rigs ${authored}/scenes ${authored}/targets ${authored}/templates
    DESTINATION share/velmora/assets)
install(DIRECTORY ${authored}/texts DESTINATION share/velmora/assets OPTIONAL)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/en ${CMAKE_BINARY_DIR}/data/kr DESTINATION share/velmora/data)

file(GLOB title_sheets ${authored}/art/title/*.svg)
set(icon ${CMAKE_BINARY_DIR}/title/icon.png)
add_custom_command(OUTPUT ${icon}
    COMMAND velmora-bake pictures ${CMAKE_BINARY_DIR}/title ${authored}/art/common.svg ${title_sheets}
    DEPENDS velmora-bake ${title_sheets}
    COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(desktop-icon DEPENDS ${icon})
add_dependencies(velmora desktop-icon)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps RENAME velmora.png)
install(FILES ${authored}/velmora.desktop DESTINATION share/applications)
