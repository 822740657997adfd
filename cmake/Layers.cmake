# What everything that runs the game is compiled with. The bake tools stay outside it.
add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(game_options INTERFACE fmt::fmt glm::glm Threads::Threads)
# SDL asks for _REENTRANT, and a precompiled header only serves files with its own definitions.
target_compile_definitions(game_options INTERFACE _REENTRANT)
if(VELMORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(game_options INTERFACE ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    target_link_options(game_options INTERFACE ${sanitizers})
endif()

set(precompiled_headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp> <engine/Core.h>)

# A target that only holds a precompiled header, for others to reuse.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE game_options)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # Never from the compiler cache: the header holds engine/Core.h, and a copy cached while one of its
    # headers was being edited in another checkout would pass for the new one.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

add_precompiled_header(game_headers ${precompiled_headers})

# Makes src/<name> a library that stands on the layers added before it.
# Further arguments are the outside libraries that it uses.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    get_property(below GLOBAL PROPERTY top_layer)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC game_options ${below} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM game_headers)
    set_property(GLOBAL PROPERTY top_layer ${name})
endfunction()
