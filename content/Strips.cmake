file(GLOB strips_sources CONFIGURE_DEPENDS strips/*.cpp)
add_executable(velmora-strips ${strips_sources})
target_link_libraries(velmora-strips PRIVATE engine PkgConfig::Sdl)
target_precompile_headers(velmora-strips REUSE_FROM game_headers)
add_dependencies(velmora-strips atlases)

add_custom_target(sheets-strips
    COMMAND velmora-strips ${CMAKE_BINARY_DIR}/sheets/strips
    COMMENT "Drawing sheets/strips-*.png" VERBATIM)
add_dependencies(sheets sheets-strips)
