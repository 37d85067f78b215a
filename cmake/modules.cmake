# add_module(NAME [USES modules...] [THIRD_PARTY targets...]) makes a library of src/NAME.
#
# src/ is never on the include path. Each module gets a folder with a link to itself alone, so including
# a module that it doesn't use fails to compile. Third-party headers that lie on the system's own path
# are shadowed by errors in every module that names no THIRD_PARTY.

set(forbidden_headers ${PROJECT_BINARY_DIR}/include/forbidden)
foreach(header pugixml.hpp nlohmann/json.hpp nlohmann/json_fwd.hpp cairo/cairo.h SDL2/SDL.h SDL2/SDL_mixer.h)
  file(CONFIGURE OUTPUT ${forbidden_headers}/${header} CONTENT "#error \"Only the platform may include ${header}\"\n")
endforeach()

function(add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES;THIRD_PARTY")
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${module_USES} PRIVATE ${module_THIRD_PARTY})
  if(NOT module_THIRD_PARTY)
    target_include_directories(${name} PRIVATE ${forbidden_headers})
  endif()
endfunction()
