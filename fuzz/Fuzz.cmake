# The fuzz targets of the readers of outside data, one program a reader: fuzz_saved_child and so on.
# `cmake -B build-fuzz -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++-16 -DBUILD_TESTING=OFF`, then
# `fuzz/run.sh build-fuzz NAME SECONDS`. Every library is built for coverage, and with the address and undefined
# behaviour sanitizers.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang")
endif()

set(fuzz_readers saved_child settings configuration ads banners older_store catalogue spreadsheet picture physics_scene
    picture_index dress_up_catalogue property_list sheet particles sound_header)
add_library(readers STATIC fuzz/Readers.cpp)
target_link_libraries(readers PUBLIC game)
add_custom_target(fuzz)
foreach(reader ${fuzz_readers})
    add_executable(fuzz_${reader} fuzz/FuzzTarget.cpp)
    target_compile_definitions(fuzz_${reader} PRIVATE READER="${reader}")
    target_link_libraries(fuzz_${reader} PRIVATE readers)
    target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz fuzz_${reader})
endforeach()
