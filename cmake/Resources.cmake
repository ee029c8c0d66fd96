# sonadrift_resource_set(<name> <type> <name or number> <file> ...) makes the target sonadrift_<name>. A program or
# module that links it carries those files, and os::findResource finds them there.
function(sonadrift_resource_set target)
    set(files "")
    set(script "")
    set(blobs "")
    set(entries "")
    while(ARGN)
        list(POP_FRONT ARGN type name file)
        cmake_path(ABSOLUTE_PATH file)
        list(LENGTH files index)
        list(APPEND files "${file}")
        string(APPEND script "${name} ${type} \"${file}\"\n")
        string(APPEND blobs
            "asm(R\"(.pushsection .rodata\nbegin${index}: .incbin \"${file}\"\nend${index}: .popsection)\");\n"
            "extern \"C\" [[gnu::visibility(\"hidden\")]] const char begin${index}[], end${index}[];\n")
        string(APPEND entries "    {\"${type}\", \"${name}\", begin${index}, end${index}},\n")
    endwhile()

    if(WIN32)
        set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
        set(content "#pragma code_page(65001)\n${script}")
    else()
        set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
        string(CONCAT content "#include \"platform/os/linux/ResourceTable.h\"\n${blobs}"
            "const sonadrift::os::ResourceEntry sonadrift::os::sonadriftResources[] = {\n${entries}    {}};\n")
    endif()
    file(CONFIGURE OUTPUT "${source}" CONTENT "${content}" @ONLY)
    set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${files}")

    # Nothing refers to the object by name, so a linker would leave it behind in a static library.
    add_library(sonadrift_${target}_object OBJECT "${source}")
    target_include_directories(sonadrift_${target}_object PRIVATE "${PROJECT_SOURCE_DIR}")
    set_target_properties(sonadrift_${target}_object PROPERTIES CXX_COMPILER_LAUNCHER "")
    add_library(sonadrift_${target} INTERFACE)
    target_link_libraries(sonadrift_${target} INTERFACE "$<TARGET_OBJECTS:sonadrift_${target}_object>")
    add_dependencies(sonadrift_${target} sonadrift_${target}_object)
endfunction()
