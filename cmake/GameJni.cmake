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
