# The libraries, under one name each whether they are Debian's builds or compiled for a browser, and the fonts.

# Where scripts/lib/setup.sh puts what it downloads.
if(DEFINED ENV{DOVI_CACHE})
    set(download_cache $ENV{DOVI_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(download_cache $ENV{XDG_CACHE_HOME}/dovi)
else()
    set(download_cache $ENV{HOME}/.cache/dovi)
endif()
set(DOVI_CACHE ${download_cache} CACHE PATH "Where the scripts keep the font and the libraries' sources")

function(dovi_dependency name)
    add_library(Dovi::${name} INTERFACE IMPORTED)
    target_link_libraries(Dovi::${name} INTERFACE ${ARGN})
endfunction()

if(EMSCRIPTEN)
    include(cmake/WebLibraries.cmake)
else()
    find_package(PkgConfig REQUIRED)
    find_package(fmt REQUIRED)
    find_package(glm REQUIRED)
    find_package(nlohmann_json REQUIRED)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    find_package(SDL2 REQUIRED)
    find_package(box2d REQUIRED)
    find_package(Freetype REQUIRED)
    find_package(OpenAL REQUIRED)
    pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
    pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)

    dovi_dependency(SDL2 SDL2::SDL2)
    dovi_dependency(Box2D box2d::box2d)
    dovi_dependency(FreeType Freetype::Freetype)
    dovi_dependency(OpenAL OpenAL::OpenAL)
    dovi_dependency(Stb PkgConfig::stb)
    dovi_dependency(ImGui PkgConfig::imgui Dovi::SDL2)
endif()

# Unlike its siblings, this header brings its implementation along unless told not to.
target_compile_definitions(Dovi::Stb INTERFACE STB_VORBIS_HEADER_ONLY)

set(DOVI_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)

function(dovi_font source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The font ${source} is missing. scripts/play --build-only installs it.")
    endif()
    configure_file(${source} ${DOVI_FONT_DIR}/${name} COPYONLY)
endfunction()

dovi_font(${DOVI_CACHE}/node_modules/@fontsource/pixelify-sans/files/pixelify-sans-latin-600-normal.woff
    PixelifySans-SemiBold.woff)
dovi_font(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf DejaVuSans.ttf)
