# Most files spend more time on these headers than on their own code. None of the project's own is among them, so
# editing the game never invalidates them.
set(common_headers
    <algorithm> <array> <cmath> <filesystem> <functional> <list> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

function(dovi_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

dovi_precompiled_headers(common_headers ${common_headers})
if(NOT EMSCRIPTEN)
    dovi_precompiled_headers(test_headers ${common_headers} <gmock/gmock.h>)
    target_link_libraries(test_headers PRIVATE GTest::gmock_main)
endif()
