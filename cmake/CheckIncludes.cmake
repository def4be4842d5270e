# Fails when a file of LAYER includes a layer that is not in ALLOWED, or a library that only the outermost layers
# may see. Run as a script by sizzlyn_layer().

set(permitted "^#include (\"(${ALLOWED})/|<[a-z_]+>|<(nlohmann|fmt|glm)/)")
if(LAYER MATCHES "^(platform|app)$")
    string(APPEND permitted "|^#include <")
endif()
if(LAYER STREQUAL "app")
    string(APPEND permitted "|^#include \"services/")
endif()

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include ")
    list(FILTER includes EXCLUDE REGEX "${permitted}")
    foreach(include IN LISTS includes)
        message(SEND_ERROR "${file}: ${LAYER}/ may not ${include}")
    endforeach()
endforeach()
