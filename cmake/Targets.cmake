# How a folder becomes a target.

# What every target may use: the standard library, JSON, fmt and GLM, precompiled once.
add_library(sizzlyn_common INTERFACE)
target_include_directories(sizzlyn_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(sizzlyn_common INTERFACE GLM_FORCE_XYZW_ONLY GLM_FORCE_CTOR_INIT)
target_link_libraries(sizzlyn_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(sizzlyn_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(sizzlyn_precompiled PRIVATE sizzlyn_common)
target_precompile_headers(sizzlyn_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <list> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/common.hpp> <glm/geometric.hpp> <nlohmann/json.hpp>)

# sizzlyn_sources(<variable> <folder>): every source and header below the folder, but for a program's main.cpp.
function(sizzlyn_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# sizzlyn_library(<name> <folder> [<dependency>...]): a static library of a whole folder.
function(sizzlyn_library name folder)
    sizzlyn_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC sizzlyn_common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM sizzlyn_precompiled)
endfunction()

# sizzlyn_program(<name> <main.cpp> <library>)
function(sizzlyn_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} REUSE_FROM sizzlyn_precompiled)
endfunction()

# sizzlyn_layer(<folder>): the next layer of src/. It stands on the layers declared before it, and the build fails
# when one of its files includes a later one.
function(sizzlyn_layer layer)
    set(folder ${PROJECT_SOURCE_DIR}/src/${layer})
    sizzlyn_sources(sources ${folder})
    if(NOT sources MATCHES "\\.cpp")
        return()
    endif()

    list(TRANSFORM SIZZLYN_LAYERS PREPEND sizzlyn_ OUTPUT_VARIABLE below)
    sizzlyn_library(sizzlyn_${layer} ${folder} ${below})
    list(APPEND SIZZLYN_LAYERS ${layer})
    set(SIZZLYN_LAYERS ${SIZZLYN_LAYERS} PARENT_SCOPE)

    list(JOIN SIZZLYN_LAYERS "|" allowed)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${layer}.checked
        COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DFOLDER=${folder} -DALLOWED=${allowed} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${layer}.checked
        DEPENDS ${sources} ${check}
        COMMENT "Checking the includes of ${layer}/" VERBATIM)
    add_custom_target(check_${layer}_includes DEPENDS ${layer}.checked)
    add_dependencies(sizzlyn_${layer} check_${layer}_includes)
endfunction()

# sizzlyn_use_packages(<target> <pkg-config module>...): system libraries for the target's own sources. Their compiler
# flags are left out, since any difference in those would set the precompiled header aside.
function(sizzlyn_use_packages target)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(${module} REQUIRED QUIET ${module})
        target_include_directories(${target} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${module}_LINK_LIBRARIES})
    endforeach()
endfunction()
