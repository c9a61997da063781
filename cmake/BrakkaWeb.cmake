# Dependencies and link settings of the web build (Emscripten). SDL2 and Bullet come from the
# prefix that scripts/web-deps.sh builds from Debian's source packages; the header-only
# libraries (nlohmann-json, glm, stb) are Debian's own headers, seen through a folder of links so
# that the rest of /usr/include (the host's C library) stays out of the web compiler's way.
set(BRAKKA_WEB_PREFIX "" CACHE PATH "SDL2 and Bullet built for the web (scripts/web-deps.sh)")
# The environment wins over an older configure's value: a new prefix means new library versions.
if(NOT "$ENV{BRAKKA_WEB_PREFIX}" STREQUAL "")
    set(BRAKKA_WEB_PREFIX "$ENV{BRAKKA_WEB_PREFIX}" CACHE PATH "SDL2 and Bullet built for the web" FORCE)
endif()
if(NOT EXISTS "${BRAKKA_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no SDL2 for the web in '${BRAKKA_WEB_PREFIX}': run scripts/web-deps.sh and set BRAKKA_WEB_PREFIX")
endif()

set(web_headers "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_headers}")
foreach(dir IN ITEMS nlohmann glm)
    if(NOT EXISTS "${web_headers}/${dir}")
        file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
    endif()
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_headers}")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${web_headers}")
add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "${BRAKKA_WEB_PREFIX}/lib/libSDL2.a")
target_include_directories(SDL2::SDL2 INTERFACE "${BRAKKA_WEB_PREFIX}/include/SDL2" "${BRAKKA_WEB_PREFIX}/include")
# WebGL2 comes with the compiler's own GLES3 headers: no loader library.
add_library(brakka_gl INTERFACE)

set(BULLET_INCLUDE_DIRS "${BRAKKA_WEB_PREFIX}/include/bullet")
set(BULLET_LIBRARIES "${BRAKKA_WEB_PREFIX}/lib/libBulletDynamics.a" "${BRAKKA_WEB_PREFIX}/lib/libBulletCollision.a"
                     "${BRAKKA_WEB_PREFIX}/lib/libLinearMath.a")

# Google Benchmark, for the benchmark scene in the browser.
add_library(benchmark::benchmark STATIC IMPORTED)
set_target_properties(benchmark::benchmark PROPERTIES IMPORTED_LOCATION "${BRAKKA_WEB_PREFIX}/lib/libbenchmark.a")
target_include_directories(benchmark::benchmark INTERFACE "${BRAKKA_WEB_PREFIX}/include")
add_library(benchmark::benchmark_main STATIC IMPORTED)
set_target_properties(benchmark::benchmark_main PROPERTIES IMPORTED_LOCATION
                                                           "${BRAKKA_WEB_PREFIX}/lib/libbenchmark_main.a")

# Debian links stb as a shared library; the web has none, so compile its implementations once.
set(stb_source "${CMAKE_BINARY_DIR}/web-stb.c")
file(WRITE "${stb_source}.in"
     "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
     "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n"
     "#define STB_RECT_PACK_IMPLEMENTATION\n#include <stb_rect_pack.h>\n"
     "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n")
configure_file("${stb_source}.in" "${stb_source}" COPYONLY)
add_library(brakka_web_stb STATIC "${stb_source}")
target_include_directories(brakka_web_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS brakka_web_stb)

# Everything is compiled with exceptions (content errors are exceptions). The compiler's libc++
# only has the experimental coroutine header, which warns that it is deprecated.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

set(BRAKKA_SYSTEM_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
if(NOT EXISTS "${BRAKKA_SYSTEM_FONT}")
    message(FATAL_ERROR "${BRAKKA_SYSTEM_FONT} is missing (Debian's fonts-dejavu-core)")
endif()

# brakka_web_program(TARGET [CONTENT_AT FOLDER]): the page, the wasm and the content package for
# one program. The game finds content at /content; a benchmark at the path it was built with.
function(brakka_web_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CONTENT_AT" "")
    if(NOT arg_CONTENT_AT)
        set(arg_CONTENT_AT /content)
    endif()
    set(web "${CMAKE_SOURCE_DIR}/web")
    set_target_properties(${target} PROPERTIES SUFFIX ".html")
    # Inline, a "$" in these names would be mangled by the build tool; SDL's audio start needs them.
    set(library_funcs "${CMAKE_BINARY_DIR}/web-library-funcs.json")
    file(WRITE "${library_funcs}" "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
    target_link_options(${target} PRIVATE
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
        -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0 -sENVIRONMENT=web
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}"
        "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\"]"
        "--shell-file=${web}/shell.html" "--pre-js=${web}/pre.js"
        "--preload-file=${BRAKKA_CONTENT_DIR}@${arg_CONTENT_AT}"
        # The UI's default font is the system's DejaVu Sans: the page brings it along, at its path.
        "--preload-file=${BRAKKA_SYSTEM_FONT}@${BRAKKA_SYSTEM_FONT}")
    # The linker's JavaScript passes need Debian's node modules (acorn), which node does not
    # search by default.
    set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/shell.html" "${web}/pre.js")
endfunction()
