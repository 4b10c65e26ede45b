# The two calls that a folder's CMakeLists.txt is made of.
#
#   vexmoor_library(NAME [HOT] [FUZZED] [LINKS library...] [PRIVATE ext::package...]
#                   [TEST_LINKS library...] [TEST_CONTENT])
#   vexmoor_program(NAME [HOT] [LINKS library...] [PRIVATE ext::package...] [CONTENT])
#
# A folder whose tests also run all in one process adds vexmoor_tests_in_one_process(NAME).
#
# The sources are the folder's .cpp files, subfolders included unless they are libraries of their own. HOT keeps the
# optimiser on in the quick builds; FUZZED lets the fuzzers see a library's coverage.
# The files in the same folder under tests/ become the program NAME_tests, whose
# tests carry the ctest label NAME; TEST_CONTENT and CONTENT say that the baked content is needed to run.

include(GoogleTest)

# ctest starts the tests that took longest in earlier runs first. A clean build knows no earlier runs, so it would start
# them in the order they are declared, and a long one that starts late would have the others finish while it runs on.
# tests/costs.txt names the longest, each after its seconds under the sanitizers, and they get these as their COST.
# Those that gtest_discover_tests finds exist only once ctest has run their programs, so ctest reads the list itself.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/costs.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/tests/costs.txt lines REGEX "^[^#]")
set(costs "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+) +([^ ]+)$")
        message(FATAL_ERROR "tests/costs.txt: '${line}' is not seconds and the name of a test")
    endif()
    set(VEXMOOR_COST_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
    string(APPEND costs "set_tests_properties([==[${CMAKE_MATCH_2}]==] PROPERTIES COST ${CMAKE_MATCH_1})\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/TestCosts.cmake CONTENT "${costs}" @ONLY)

# vexmoor_cost(TEST): the COST of a test declared with add_test.
function(vexmoor_cost test)
    if(DEFINED VEXMOOR_COST_${test})
        set_tests_properties(${test} PROPERTIES COST ${VEXMOOR_COST_${test}})
    endif()
endfunction()

# The .cpp files under `root`, less those that belong to a library nested in the current folder.
function(vexmoor_sources result root)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
    foreach(folder IN LISTS VEXMOOR_FOLDERS)
        cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR ${folder} nested)
        if(nested AND NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
            file(RELATIVE_PATH subfolder ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
            file(GLOB_RECURSE theirs ${root}/${subfolder}/*.cpp)
            list(REMOVE_ITEM sources ${theirs} "")
        endif()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(vexmoor_optimise target kind)
    target_compile_options(${target} PRIVATE ${VEXMOOR_OPTIMISE_${kind}})
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()

function(vexmoor_tests name)
    cmake_parse_arguments(arg "CONTENT" "" "LINKS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" folder ${folder})
    vexmoor_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    vexmoor_optimise(${name}_tests test)
    target_link_libraries(${name}_tests PRIVATE ${name} test_main ${arg_LINKS})
    if(arg_CONTENT)
        add_dependencies(${name}_tests content)
    endif()
    # Tests run in the project's root, so a fixture is named by its path from there.
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT 900)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/TestCosts.cmake)
endfunction()

# vexmoor_tests_in_one_process(NAME [TIMEOUT seconds]): the test NAME_tests_in_one_process, which runs all of
# NAME_tests in one process, in a shuffled order, to show that each test starts from a known state however many ran
# before it. Its COST comes from tests/costs.txt; it may take 900 seconds unless TIMEOUT says otherwise.
function(vexmoor_tests_in_one_process name)
    cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
    if(NOT TARGET ${name}_tests)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 900)
    endif()
    add_test(NAME ${name}_tests_in_one_process COMMAND ${name}_tests --gtest_shuffle --gtest_random_seed=1
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}_tests_in_one_process PROPERTIES LABELS ${name} TIMEOUT ${arg_TIMEOUT})
    vexmoor_cost(${name}_tests_in_one_process)
endfunction()

function(vexmoor_library name)
    cmake_parse_arguments(arg "HOT;FUZZED;TEST_CONTENT" "" "LINKS;PRIVATE;TEST_LINKS" ${ARGN})
    add_library(${name} INTERFACE)
    vexmoor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(sources)
        add_library(${name}_code STATIC ${sources})
        if(arg_HOT)
            vexmoor_optimise(${name}_code hot)
        elseif(name MATCHES "^test_")
            vexmoor_optimise(${name}_code test)
        else()
            vexmoor_optimise(${name}_code plain)
        endif()
        if(arg_FUZZED AND VEXMOOR_SANITIZE)
            target_compile_options(${name}_code PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
        endif()
        target_link_libraries(${name}_code PRIVATE ${arg_LINKS} ${arg_PRIVATE})
        # Components and loaders register themselves, so no object file may be dropped for looking unused.
        target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
    endif()
    target_link_libraries(${name} INTERFACE ${arg_LINKS})
    if(arg_TEST_CONTENT)
        list(APPEND arg_TEST_LINKS CONTENT)
    endif()
    vexmoor_tests(${name} LINKS ${arg_TEST_LINKS})
endfunction()

function(vexmoor_program name)
    cmake_parse_arguments(arg "HOT;CONTENT" "" "LINKS;PRIVATE" ${ARGN})
    vexmoor_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    if(arg_HOT)
        vexmoor_optimise(${name} hot)
    else()
        vexmoor_optimise(${name} plain)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LINKS} ${arg_PRIVATE})
    if(arg_CONTENT)
        add_dependencies(${name} content)
    endif()
endfunction()

# vexmoor_fuzzer(NAME [LINKS library...]), in a folder of tests/fuzz: the libFuzzer program fuzz_NAME, in the sanitizer
# build. Its test is a short run from the seeds and past finds in the folder's corpus/.
function(vexmoor_fuzzer name)
    if(NOT VEXMOOR_SANITIZE)
        # Compiled but not linked, so that every build notices when it breaks.
        vexmoor_library(fuzz_${name} ${ARGN})
        return()
    endif()
    vexmoor_program(fuzz_${name} CONTENT ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/corpus)
    file(GLOB seeds corpus)
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} -runs=2000 -max_total_time=15 -seed=1 ${CMAKE_CURRENT_BINARY_DIR}/corpus ${seeds})
    set_tests_properties(fuzz_${name} PROPERTIES LABELS fuzz)
    vexmoor_cost(fuzz_${name})
endfunction()
