find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

# ctest runs each test in a process of its own; the whole binary also runs in one, each test putting back what the
# process shares (support/SharedState.h).
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_compile_options(tests PRIVATE -O0)
# The tests make archives of their own, and one speaks to the window as the system does.
target_link_libraries(tests PRIVATE player server OpenSSL::Crypto PkgConfig::ARCHIVES PkgConfig::WINDOW GTest::gmock
    GTest::gtest)
add_dependencies(tests assets content_server)
# The Java VM only warns of a misuse of JNI.
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600 FAIL_REGULAR_EXPRESSION "WARNING.in.native.method|WARNING:.JNI")

# A play script runs at the four sizes, unless a line "# sizes: WxH ..." names others.
# A line "# options: ..." adds to playtest's options, where {tests} stands for this folder.
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    foreach(setting sizes options)
        file(STRINGS ${script} line REGEX "^# ${setting}: ")
        string(REPLACE "# ${setting}: " "" line "${line}")
        string(REPLACE "{tests}" "${CMAKE_SOURCE_DIR}/tests" line "${line}")
        separate_arguments(${setting} UNIX_COMMAND "${line}")
    endforeach()
    if(NOT sizes)
        set(sizes 768x1024 640x960 720x1280 720x1560)
    endif()
    foreach(size ${sizes})
        add_test(NAME play.${name}.${size} COMMAND playtest run ${script} --size ${size} ${options})
    endforeach()
endforeach()

file(GLOB asset_tests CONFIGURE_DEPENDS tests/assets/test_*.py)
foreach(script ${asset_tests})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME assets.${name} COMMAND ${PYTHON} -B ${script} ${CMAKE_BINARY_DIR}/assets)
endforeach()

# The readers of outside data, over the inputs that the fuzz targets keep.
target_sources(tests PRIVATE fuzz/Readers.cpp)
target_include_directories(tests PRIVATE fuzz)
target_compile_definitions(tests PRIVATE FUZZ_INPUTS="${CMAKE_SOURCE_DIR}/fuzz")

# Each folder of src/ includes only those above it.
add_test(NAME layers COMMAND ${CMAKE_SOURCE_DIR}/tools/layers)
