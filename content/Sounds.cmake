find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
file(MAKE_DIRECTORY ${baked_assets}/sounds)

# Bakes each assets/sound/*.<source_type> with a script, which gets any further arguments before its output.
function(bake_sounds script source_type baked_type)
    file(GLOB sources CONFIGURE_DEPENDS ${source_assets}/sound/*.${source_type})
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(output ${baked_assets}/sounds/${name}.${baked_type})
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${source} ${ARGN} ${output}
            DEPENDS ${script} ${source}
            COMMENT "Baking the sound ${name}" VERBATIM)
        list(APPEND baked_files ${output})
    endforeach()
    return(PROPAGATE baked_files)
endfunction()

bake_sounds(bake-music abc ogg ${SOUND_FONT})
bake_sounds(bake-effect sox wav)
add_custom_target(sounds DEPENDS ${baked_files})
add_dependencies(content sounds)

list(TRANSFORM baked_files REPLACE ".*/" "" OUTPUT_VARIABLE names)
list(JOIN names "|" any_name)
remove_stale_files(${baked_assets}/sounds "${any_name}")
