# Helpers shared by the library and test targets.

# Adds a library folder of src/ when it has a CMakeLists.txt of its own; the
# folders arrive one after another as the program grows.
function(zeva_add_folder dir)
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory(${dir})
  endif()
endfunction()

# Precompiled headers for the targets that use Qt Widgets: they dominate the
# compile time of every UI source. All Qt libraries share one, made once by a
# library of its own (compiling it costs as much as ten ordinary sources).
function(zeva_qt_pch target)
  if(NOT TARGET zeva_qt_pch_traeger)
    add_library(zeva_qt_pch_traeger STATIC "${PROJECT_SOURCE_DIR}/cmake/Leer.cpp")
    target_link_libraries(zeva_qt_pch_traeger PUBLIC Qt6::Widgets)
    set_target_properties(zeva_qt_pch_traeger PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_precompile_headers(zeva_qt_pch_traeger PRIVATE
      <QtCore/QtCore>
      <QtGui/QtGui>
      <QtWidgets/QtWidgets>)
  endif()
  target_precompile_headers(${target} REUSE_FROM zeva_qt_pch_traeger)
  # The widget sources are compiled in batches of eight: under the
  # sanitizers each file spends most of its time instantiating the same Qt
  # templates, and a batch does that once. File-local names must therefore
  # differ between the files of one library.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# Test sources are built with AddressSanitizer alone, without its
# use-after-scope poisoning: UBSan's checks and the scope poisoning instrument
# every temporary and member access in GoogleTest's and Qt's templates and
# cost a quarter of a test file's compile time, which is most of what a fresh
# clone's test run pays. The program's own sources keep every check, and
# AddressSanitizer still stops at every bad heap access and every free the
# tests make.
function(zeva_test_sanitizer_flags target)
  if(ZEVA_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined -fno-sanitize-address-use-after-scope)
  endif()
endfunction()

function(zeva_add_ctest_entry test_name env labels)
  add_test(NAME ${test_name} COMMAND ${ARGN})
  # An entry runs all its cases; the limit is per entry.
  set_tests_properties(${test_name} PROPERTIES
    ENVIRONMENT "ZEVA_TEST_ENV=${env}" LABELS "${labels}" TIMEOUT 600)
  # The OpenGL tests share one X server without a window manager: a window
  # that one of them activates takes the keyboard focus from a field
  # another one is typing into. They run one after the other, beside the
  # tests on the offscreen platform.
  if("gl" IN_LIST labels)
    set_tests_properties(${test_name} PROPERTIES RESOURCE_LOCK x_server_fokus)
  endif()
endfunction()

# Registers a program as one CTest entry, or, given parts, as one entry per
# part ("<name>.<part>", the part's suites) and one for the suites no part
# names ("<name>.rest"), so that a suite added later is never left out.
function(zeva_register_test test_name target env labels parts)
  if(NOT parts)
    zeva_add_ctest_entry(${test_name} "${env}" "${labels}" ${target} --gtest_brief=1)
    return()
  endif()
  set(alle "")
  foreach(part IN LISTS parts)
    string(REPLACE "=" ";" teile "${part}")
    list(GET teile 0 teilname)
    list(GET teile 1 suiten)
    string(REPLACE ":" ".*:" filter "${suiten}.*")
    list(APPEND alle "${filter}")
    zeva_add_ctest_entry(${test_name}.${teilname} "${env}" "${labels}"
      ${target} --gtest_brief=1 "--gtest_filter=${filter}")
  endforeach()
  list(JOIN alle ":" alle)
  zeva_add_ctest_entry(${test_name}.rest "${env}" "${labels}" ${target} --gtest_brief=1 "--gtest_filter=-${alle}")
endfunction()

# zeva_add_test(<name> SOURCES ... [LIBS ...] [QT] [GL] [LOCALES] [PARTS ...])
#   QT      : links the test main that creates a QApplication (offscreen platform)
#   GL      : the test needs a real X server (Xvfb) for OpenGL; labelled "gl"
#   LOCALES : the test runs twice, under LANG=C and LANG=de_DE.UTF-8
#   PARTS   : "part=Suite:Suite ..." runs the program as one CTest entry per
#             part and one for the rest, each in a process of its own; for a
#             program whose cases together would take a good share of an
#             entry's limit, so that CTest can spread it over the cores
function(zeva_add_test name)
  cmake_parse_arguments(T "QT;GL;LOCALES" "" "SOURCES;LIBS;PARTS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  zeva_test_sanitizer_flags(${name})
  # Every test file pays seconds for loading the precompiled header alone;
  # a program's files are compiled in batches of four that pay it once. Names
  # local to a file must therefore differ between the files of one program.
  list(LENGTH T_SOURCES dateien)
  if(dateien GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
  endif()
  # moc's output for a program without a Qt object is an empty file that
  # still pays for the precompiled header; only programs whose files declare
  # one run moc. The files are watched, so one that gains a Qt object later
  # makes CMake look again.
  set(braucht_moc OFF)
  foreach(quelle IN LISTS T_SOURCES)
    get_filename_component(pfad "${quelle}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(kopf_ohne "${pfad}" NAME_WLE)
    get_filename_component(ordner "${pfad}" DIRECTORY)
    foreach(datei IN ITEMS "${pfad}" "${ordner}/${kopf_ohne}.h")
      if(EXISTS "${datei}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${datei}")
        file(STRINGS "${datei}" qt_objekt REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(qt_objekt)
          set(braucht_moc ON)
        endif()
      endif()
    endforeach()
  endforeach()
  if(NOT braucht_moc)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    ZEVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZEVA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ZEVA_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  if(T_QT OR T_GL)
    target_link_libraries(${name} PRIVATE zeva_test_main_qt ${T_LIBS} Qt6::Test GTest::gtest GTest::gmock)
    # One precompiled Qt header for all widget tests instead of one each.
    target_precompile_headers(${name} REUSE_FROM zeva_test_main_qt)
  else()
    target_link_libraries(${name} PRIVATE zeva_test_main ${T_LIBS} GTest::gtest GTest::gmock)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    # GoogleTest's headers, precompiled once for all plain tests. Some of
    # them link a Qt library, which adds -fPIC; all take it so the header
    # fits every one.
    target_compile_options(${name} PRIVATE -fPIC)
    target_precompile_headers(${name} REUSE_FROM zeva_test_main)
  endif()

  # One CTest entry per test program (and locale, and part): starting a
  # sanitized process, Qt and the leak check at its end cost about a second,
  # which one entry per test case paid a thousand times over. Each test still starts in
  # a fresh folder with empty settings (the test mains see to that); run a
  # single case with --gtest_filter. The variables travel packed in one
  # ZEVA_TEST_ENV ("NAME=value|NAME=value") that the test main unpacks first.
  set(env "")
  set(labels "")
  if(T_GL)
    list(APPEND env "QT_QPA_PLATFORM=xcb" "LIBGL_ALWAYS_SOFTWARE=1")
    list(APPEND labels gl)
  elseif(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    list(APPEND labels gui)
  endif()

  if(T_LOCALES)
    set(env_c ${env} "LANG=C" "LC_ALL=C")
    set(env_de ${env} "LANG=de_DE.UTF-8" "LC_ALL=de_DE.UTF-8" "ZEVA_EXPECT_GERMAN_LOCALE=1")
    list(JOIN env_c "|" env_c)
    list(JOIN env_de "|" env_de)
    zeva_register_test(C.${name} ${name} "${env_c}" "${labels}" "${T_PARTS}")
    zeva_register_test(de.${name} ${name} "${env_de}" "${labels}" "${T_PARTS}")
  else()
    list(JOIN env "|" env)
    zeva_register_test(${name} ${name} "${env}" "${labels}" "${T_PARTS}")
  endif()
endfunction()
