# Emscripten's compiler is a script that takes longer to start than clang takes over most files. It is asked for its
# flags once, clang is called directly, and the script is left to do the linking.
enable_language(C)
find_program(WEB_CLANG clang-14 REQUIRED)

function(compile_with_clang language)
    execute_process(COMMAND ${CMAKE_${language}_COMPILER} --cflags ${ARGN}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE <CMAKE_${language}_COMPILER> "${WEB_CLANG} ${flags}" rule "${CMAKE_${language}_COMPILE_OBJECT}")
    set(CMAKE_${language}_COMPILE_OBJECT ${rule} PARENT_SCOPE)
endfunction()

compile_with_clang(C)
compile_with_clang(CXX -fexceptions)

# The cache cannot reuse a precompiled header that records when it was made.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

# This standard library has coroutines only under their experimental name.
add_compile_options(-Wno-deprecated-experimental-coroutine)
