# Finds the JDK's JNI headers and libjvm, and javac. Debian installs no JAVA_HOME and no
# default-java link with the plain openjdk packages, so the JDK is found from javac when
# JAVA_HOME is unset. Sets GAME_JNI_FOUND.
if(NOT DEFINED ENV{JAVA_HOME})
  find_program(GAME_JAVAC_PROGRAM javac)
  if(GAME_JAVAC_PROGRAM)
    file(REAL_PATH ${GAME_JAVAC_PROGRAM} _game_javac_real)
    get_filename_component(_game_jdk_bin ${_game_javac_real} DIRECTORY)
    get_filename_component(_game_jdk_home ${_game_jdk_bin} DIRECTORY)
    set(ENV{JAVA_HOME} ${_game_jdk_home})
  endif()
endif()
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java QUIET COMPONENTS Development)
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
  set(GAME_JNI_FOUND TRUE)
else()
  set(GAME_JNI_FOUND FALSE)
endif()

# game_jvm_test(<program> APP_JAVA <folder> SOURCES <test sources...>): a GoogleTest program run
# against the JDK's virtual machine, which loads the game's shared library as the host app does
# (System.loadLibrary("game") from the host app's class). The classes under APP_JAVA are the host
# app's: they are loaded by a class loader of their own, as on the phone, which the launcher of
# tests/common_jni/launcher reaches for the tests. The program links the same library, so the
# tests and the Java side share the game's state. Include "common_jni/JvmTestSupport.h" and derive
# the fixture from jvm_test::JvmTest: its tests fail on a pending Java exception and on any warning
# of -Xcheck:jni.
function(game_jvm_test name)
  cmake_parse_arguments(ARG "" "APP_JAVA" "SOURCES" ${ARGN})
  if(NOT TARGET game_shared)
    return()
  endif()
  set(_launcher_dir ${PROJECT_SOURCE_DIR}/tests/common_jni/launcher)
  file(GLOB_RECURSE _launcher_sources CONFIGURE_DEPENDS ${_launcher_dir}/*.java)
  file(GLOB_RECURSE _app_sources CONFIGURE_DEPENDS ${ARG_APP_JAVA}/*.java)
  set(_launcher_classes ${CMAKE_CURRENT_BINARY_DIR}/${name}_launcher)
  set(_app_classes ${CMAKE_CURRENT_BINARY_DIR}/${name}_app)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_classes.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_launcher_classes} ${_app_classes}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${_launcher_classes} ${_launcher_sources}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -d ${_app_classes} ${_app_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_launcher_sources} ${_app_sources}
    COMMENT "Compiling the Java classes of ${name}"
    VERBATIM)
  add_custom_target(${name}_classes DEPENDS ${_stamp})

  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE game_shared JNI::JNI JNI::JVM GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GAME_LAUNCHER_CLASSES="${_launcher_classes}" GAME_APP_CLASSES="${_app_classes}"
    GAME_LIBRARY_DIR="$<TARGET_FILE_DIR:game_shared>" GAME_RES_DIR="${GAME_RES_DIR}")
  add_dependencies(${name} ${name}_classes game_assets)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 PROPERTIES ENVIRONMENT "TZ=UTC")
endfunction()
