# Bakes data/ into one folder for each language under <build>/data/. See docs/data.md.
file(GLOB data_baker_sources CONFIGURE_DEPENDS data-baker/*.cpp)
add_executable(velmora-bake-data ${data_baker_sources})
target_link_libraries(velmora-bake-data PRIVATE fmt::fmt nlohmann_json::nlohmann_json)

set(baked_data ${CMAKE_BINARY_DIR}/data)
file(GLOB_RECURSE data_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
# Changes when a source is added or removed, which no source's own date would show.
file(CONFIGURE OUTPUT data-sources.txt CONTENT "${data_sources}")

add_custom_command(OUTPUT ${baked_data}/en/Init.json ${baked_data}/kr/Init.json
    COMMAND velmora-bake-data ${CMAKE_SOURCE_DIR}/data ${baked_data}
    DEPENDS velmora-bake-data ${data_sources} ${CMAKE_CURRENT_BINARY_DIR}/data-sources.txt
    COMMENT "Baking the tables and texts")
add_custom_target(game_data DEPENDS ${baked_data}/en/Init.json ${baked_data}/kr/Init.json)
add_dependencies(content game_data)
