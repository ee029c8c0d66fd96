# How every target of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# "linux" or "windows": the name of the sub-folder that holds this system's side of a seam.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)

# GCC 12 sees overlapping copies that do not exist inside std::string, in GoogleTest as much as here.
add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict>)

# For every target, GoogleTest included: the sanitizers see only half of what happens in a mixed program.
set(SONADRIFT_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(SONADRIFT_SANITIZERS)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer
        -fsanitize=${SONADRIFT_SANITIZERS} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SONADRIFT_SANITIZERS})
endif()

add_library(sonadrift_options INTERFACE)
target_include_directories(sonadrift_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(sonadrift_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Wold-style-cast -Woverloaded-virtual -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    # The arithmetic as written is the sound: the compiler may not fuse operations on its own.
    -ffp-contract=off)

if(WIN32)
    target_compile_definitions(sonadrift_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
    # No runtime DLL of the compiler may be needed on a musician's machine.
    target_link_options(sonadrift_options INTERFACE -static)
endif()

# sonadrift_library(<name> SOURCES <file>... [USES <library>...]) makes the folder's library sonadrift_<name>.
function(sonadrift_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(sonadrift_${name} STATIC ${arg_SOURCES})
    target_link_libraries(sonadrift_${name} PUBLIC sonadrift_options ${arg_USES})
endfunction()
