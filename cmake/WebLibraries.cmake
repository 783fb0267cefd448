# The libraries for a browser, compiled from the sources that the scripts fetch. Their own build systems spend minutes
# probing a platform that never varies, and build much that the game does not use.

set(sources ${DOVI_CACHE}/sources)
if(NOT EXISTS ${sources}/libsdl2)
    message(FATAL_ERROR "The libraries' sources are missing. scripts/play --web --build-only fetches them.")
endif()

# web_library(name root INCLUDE folders... SOURCES globs... [DEFINES ...]), all relative to `root`.
function(web_library name root)
    cmake_parse_arguments(arg "" "" "INCLUDE;SOURCES;DEFINES" ${ARGN})
    list(TRANSFORM arg_INCLUDE PREPEND ${root}/)
    list(TRANSFORM arg_SOURCES PREPEND ${root}/)
    file(GLOB files ${arg_SOURCES})
    add_library(web_${name} STATIC EXCLUDE_FROM_ALL ${files})
    target_include_directories(web_${name} SYSTEM PUBLIC ${arg_INCLUDE})
    target_compile_definitions(web_${name} PRIVATE ${arg_DEFINES})
    # Not ours to keep free of warnings.
    target_compile_options(web_${name} PRIVATE -w)
    dovi_dependency(${name} web_${name})
endfunction()

set(sdl_folders
    . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file filesystem/emscripten haptic hidapi
    joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc misc/emscripten power
    power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/yuv2rgb)
list(TRANSFORM sdl_folders REPLACE "(.+)" "src/\\1/*.c")
web_library(SDL2 ${sources}/libsdl2 INCLUDE include SOURCES ${sdl_folders} DEFINES SDL_LEAN_AND_MEAN=1)

web_library(Box2D ${sources}/box2d INCLUDE include SOURCES src/*/*.cpp)
target_include_directories(web_Box2D PRIVATE ${sources}/box2d/src)

web_library(ImGui ${sources}/imgui INCLUDE . SOURCES *.cpp backends/imgui_impl_sdl.cpp)
target_link_libraries(web_ImGui PUBLIC Dovi::SDL2 Dovi::Stb)

set(generated ${PROJECT_BINARY_DIR}/libraries)
file(CONFIGURE OUTPUT ${generated}/FreeTypeModules.h CONTENT [[
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
]])
web_library(FreeType ${sources}/freetype INCLUDE include
    SOURCES
        src/base/ftbase.c src/base/ftbbox.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftglyph.c src/base/ftinit.c
        src/base/ftmm.c src/base/ftstroke.c src/base/ftsynth.c src/base/ftsystem.c src/gzip/ftgzip.c src/sfnt/sfnt.c
        src/smooth/smooth.c src/truetype/truetype.c
    DEFINES FT2_BUILD_LIBRARY FT_CONFIG_MODULES_H="${generated}/FreeTypeModules.h")

# Header-only libraries are the machine's own. They are linked apart, as the rest of its headers are not for a browser.
file(MAKE_DIRECTORY ${generated}/include)
foreach(folder IN ITEMS CLI fmt glm nlohmann stb)
    file(CREATE_LINK /usr/include/${folder} ${generated}/include/${folder} SYMBOLIC)
endforeach()
foreach(library IN ITEMS fmt::fmt glm::glm nlohmann_json::nlohmann_json)
    add_library(${library} INTERFACE IMPORTED)
    target_include_directories(${library} INTERFACE ${generated}/include)
endforeach()

file(CONFIGURE OUTPUT ${generated}/fmt.cpp CONTENT [[
#include <fmt/format-inl.h>
template auto fmt::detail::dragonbox::to_decimal(float) noexcept -> fmt::detail::dragonbox::decimal_fp<float>;
template auto fmt::detail::dragonbox::to_decimal(double) noexcept -> fmt::detail::dragonbox::decimal_fp<double>;
template void fmt::detail::buffer<char>::append(const char*, const char*);
template void fmt::detail::vformat_to(buffer<char>&, string_view, basic_format_args<format_context>, locale_ref);
template auto fmt::detail::thousands_sep_impl(locale_ref) -> thousands_sep_result<char>;
template auto fmt::detail::decimal_point_impl(locale_ref) -> char;
]])
web_library(Fmt ${generated} INCLUDE include SOURCES fmt.cpp)
target_link_libraries(fmt::fmt INTERFACE Dovi::Fmt)

file(CONFIGURE OUTPUT ${generated}/stb.c CONTENT [[
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_vorbis.h>
]])
web_library(Stb ${generated} INCLUDE include include/stb SOURCES stb.c DEFINES STBI_ONLY_PNG)

dovi_dependency(OpenAL -lopenal)
