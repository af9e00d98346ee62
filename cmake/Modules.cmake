# Each engine area and each game folder is one object library built from every
# .cpp below its folders. Executables link the object files of every module they
# name directly, so the reflection registrations at the end of each .cpp are
# never dropped the way a static archive would drop them.

function(gk_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  set(srcs "")
  foreach(d ${ARG_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  # EXCLUDE: subfolders that are modules of their own.
  foreach(x ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${x}/")
  endforeach()
  if(NOT srcs)
    # Written only when missing, so that a configure changes no timestamp and relinks nothing.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_stub.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// empty module\n")
    endif()
    set(srcs ${stub})
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Links the object files of the given modules into target.
function(gk_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# One GoogleTest executable for a test folder, linking the listed modules.
function(gk_test_folder name dir)
  cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # The shipped content is found without GK_SOURCE_DIR when a binary is run by hand.
  target_compile_definitions(${name} PRIVATE GK_SOURCE_DIR_DEFAULT="${PROJECT_SOURCE_DIR}")
  gk_link_whole(${name} ${ARG_MODULES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "GK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
