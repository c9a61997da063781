# Compiler settings shared by every target of the project.
# ccache, when the machine has it, makes rebuilds across worktrees and clean clones cheap.
find_program(BRAKKA_CCACHE ccache)
if(BRAKKA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${BRAKKA_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER "${BRAKKA_CCACHE}")
endif()
add_library(brakka_options INTERFACE)
target_compile_options(brakka_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 at -O3 reports impossible overlaps inside libstdc++'s own string code (a known false
# positive of its -Wrestrict); it says nothing about ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(brakka_options INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
target_include_directories(brakka_options INTERFACE "${CMAKE_SOURCE_DIR}")
if(BRAKKA_DEVELOPMENT_BUILD)
    target_compile_definitions(brakka_options INTERFACE BRAKKA_DEVELOPMENT_BUILD=1)
else()
    target_compile_definitions(brakka_options INTERFACE BRAKKA_DEVELOPMENT_BUILD=0)
endif()
if(BRAKKA_FUZZ)
    # Coverage feedback for libFuzzer from every library; the targets link the fuzzer itself.
    target_compile_options(brakka_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BRAKKA_SANITIZE)
    target_compile_options(brakka_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
    target_link_options(brakka_options INTERFACE -fsanitize=address,undefined)
endif()

# brakka_library(NAME FOLDER DEPS...): a static library of every source file below FOLDER.
function(brakka_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC brakka_options ${ARGN})
endfunction()
