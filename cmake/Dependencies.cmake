# zlib and libpng: the system's own on Linux, linked into the module on Windows.

if(NOT WIN32)
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    return()
endif()

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

# Debian ships no libpng for MinGW, so it is built from the archive that tools/setup fetches.
set(libpngSource "${PROJECT_SOURCE_DIR}/build/libpng")
if(NOT EXISTS "${libpngSource}/CMakeLists.txt")
    message(FATAL_ERROR "The source of libpng is missing: run tools/setup windows")
endif()

block()
    set(CMAKE_POLICY_DEFAULT_CMP0063 NEW)
    set(CMAKE_POLICY_DEFAULT_CMP0074 NEW)
    set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
    set(PNG_SHARED OFF)
    set(PNG_EXECUTABLES OFF)
    set(PNG_TESTS OFF)
    set(SKIP_INSTALL_ALL ON)
    add_subdirectory("${libpngSource}" libpng EXCLUDE_FROM_ALL SYSTEM)
endblock()
target_include_directories(png_static INTERFACE "${libpngSource}" "${PROJECT_BINARY_DIR}/libpng")
add_library(PNG::PNG ALIAS png_static)
