# jsoncpp, from the sources that `scripts/win32.sh setup` fetches. It is not held to our warnings.
set(JSONCPP_DIR ${PROJECT_SOURCE_DIR}/build/toolchain/jsoncpp CACHE PATH "The sources of jsoncpp")
if(NOT EXISTS ${JSONCPP_DIR}/include/json/json.h)
    message(FATAL_ERROR "There is no jsoncpp in ${JSONCPP_DIR}: run scripts/win32.sh setup")
endif()

file(GLOB jsoncpp_sources ${JSONCPP_DIR}/src/lib_json/*.cpp)
add_library(jsoncpp STATIC ${jsoncpp_sources})
target_include_directories(jsoncpp SYSTEM PUBLIC ${JSONCPP_DIR}/include)
target_compile_options(jsoncpp PRIVATE -w)

# It includes <iostream> but uses no standard stream. Flushing those as the library unloads would take a
# thread-local slot that is never given back.
target_compile_definitions(jsoncpp PRIVATE _GLIBCXX_IOSTREAM)
