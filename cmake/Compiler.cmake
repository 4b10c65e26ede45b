# Language level, warnings, optimisation, sanitizers and the compiler cache.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread -gline-tables-only
                    -ffunction-sections -fdata-sections -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# std::stable_sort of libstdc++ 12 calls a function that the same library deprecates.
add_compile_options(-Wno-deprecated-declarations)
# A race must come out the same on every machine, so multiply and add are never fused.
add_compile_options(-ffp-contract=off)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=lld LINKER:--gc-sections)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

set(VEXMOOR_OPTIMISE_hot -O2)
set(VEXMOOR_OPTIMISE_plain -O2)
set(VEXMOOR_OPTIMISE_test -O0)
if(VEXMOOR_QUICK)
    set(VEXMOOR_OPTIMISE_plain -O0)
endif()
# Optimised across files at the link. Each link keeps what it compiled of each file in the build folder, and a file
# whose code and imports are unchanged is not compiled again at the next link. A build of every program keeps about
# 300 MB there, and what was used least lately goes once it holds 2 GB.
if(VEXMOOR_LTO)
    add_compile_options(-flto=thin)
    add_link_options(-flto=thin LINKER:--thinlto-cache-dir=${PROJECT_BINARY_DIR}/thinlto
                     LINKER:--thinlto-cache-policy=cache_size_bytes=2g)
endif()
if(VEXMOOR_SANITIZE)
    set(VEXMOOR_OPTIMISE_hot -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Paths are made relative and precompiled headers are known by a checksum, so that clones share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

set(VEXMOOR_PRECOMPILED <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <string_view> <unordered_map> <variant> <vector> <any> <boost/describe.hpp>
    <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(kind hot plain test)
    set(headers ${VEXMOOR_PRECOMPILED})
    if(kind STREQUAL "test")
        list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    add_library(precompiled_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_compile_options(precompiled_${kind} PRIVATE ${VEXMOOR_OPTIMISE_${kind}})
    target_precompile_headers(precompiled_${kind} PRIVATE ${headers})
    set_target_properties(precompiled_${kind} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/precompiled_${kind}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${headers}")
endforeach()
