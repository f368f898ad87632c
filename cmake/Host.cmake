# The game's side of the Java host, and the two stand-ins that `--host` runs.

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

# The stand-in content server: a program for `--host`, and a library for the tests.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
add_folder(server STATIC tools/server)
target_include_directories(server PUBLIC tools)
target_link_libraries(server PUBLIC KORVO PRIVATE PkgConfig::HTTPLIB)
add_executable(content_server tools/server/main.cpp)
target_link_libraries(content_server PRIVATE server)
