pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libxml-2.0 libpng)

# Every build waits for the baker, so it is optimised whatever the preset.
file(GLOB baker_sources CONFIGURE_DEPENDS baker/*.cpp)
add_executable(velmora-bake ${baker_sources})
target_compile_options(velmora-bake PRIVATE -O2)
target_link_libraries(velmora-bake PRIVATE PkgConfig::Baking fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

set(art ${source_assets}/art)
file(GLOB all_sheets CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*/*.svg)
list(TRANSFORM all_sheets REPLACE "/.*" "" OUTPUT_VARIABLE families)
list(REMOVE_DUPLICATES families)

add_custom_target(sheets)
foreach(family IN LISTS families)
    file(GLOB sheets ${art}/${family}/*.svg)
    list(PREPEND sheets ${art}/common.svg)
    list(APPEND atlases ${baked_assets}/atlases/${family}.json)
    add_custom_command(OUTPUT ${baked_assets}/atlases/${family}.json
        COMMAND velmora-bake atlas ${baked_assets}/atlases ${sheets}
        DEPENDS velmora-bake ${sheets}
        COMMENT "Baking the pictures of ${family}" VERBATIM)
    add_custom_target(sheets-${family}
        COMMAND velmora-bake sheets ${CMAKE_BINARY_DIR}/sheets ${sheets}
        COMMENT "Drawing sheets/${family}-*.png" VERBATIM)
    add_dependencies(sheets sheets-${family})
endforeach()
add_custom_target(atlases DEPENDS ${atlases})
add_dependencies(content atlases)

list(JOIN families "|" any_family)
remove_stale_files(${baked_assets}/atlases "(${any_family})(\\.json|-[0-9]+\\.png)")
