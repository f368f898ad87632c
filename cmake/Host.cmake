# The game's side of the Java host, and the stand-in host that `--host` runs.

find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -Xlint:all -Werror -encoding UTF-8)
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS tools/host/*.java)
add_jar(host_jar SOURCES ${java_sources} OUTPUT_NAME host)

add_folder(host STATIC src/host)
target_include_directories(host SYSTEM PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
target_link_libraries(host PUBLIC KORVO)
add_dependencies(host host_jar)

# Only the VM calls the native methods, by name, so the linker has to be told to keep and to export them.
target_link_options(host INTERFACE
    LINKER:--undefined=JNI_OnLoad_splotchly
    LINKER:--export-dynamic-symbol=JNI_OnLoad_splotchly
    LINKER:--export-dynamic-symbol=Java_com_quorvandell_*)
