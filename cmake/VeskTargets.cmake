# Sources are collected by folder so that a new file needs no CMake edit.
# One static library per layer, each linking only the layers below it:
#   src/common/*.cpp             -> vesk_common   (value types, seams)
#   src/settings/*.cpp           -> vesk_settings (home folder, settings files)
#   src/store/*.cpp              -> vesk_store    (the only folder that talks to SQLite)
#   src/<subsystem>/*.cpp        -> vesk_core     (punch, timesheet, backup, period, ...)
#   src/<subsystem>/ui/*.cpp     -> vesk_ui       (windows; src/common/ui holds the shared helpers)
#   src/app/**                   -> vesk_app      (start-up, command table, main window)
#   src/app/main.cpp             -> vesk
#   src/cli/*.cpp                -> vesk-cli      (links vesk_core only)
#   tools/termsim/*.cpp          -> vesk-termsim
#   tests/<subsystem>/*.cpp      -> one GoogleTest executable per subsystem
#   tests/<subsystem>/ui/*.cpp   -> one Qt Test executable per file (offscreen)
# tests/layers checks that no file includes a header of a layer above its own.

set(VESK_SRC ${PROJECT_SOURCE_DIR}/src)

function(vesk_sources out)
    set(result)
    foreach(pattern ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${pattern})
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Precompiled Qt headers: most translation units include the same few.
function(vesk_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

# Unity builds: a fresh build spends most of its time parsing the same Qt
# headers again for every file; compiling eight files as one halves that.
# Only the libraries: the test files share fixture names on purpose.
# Off for a developer who wants one-file rebuilds (-DVESK_UNITY=OFF).
option(VESK_UNITY "Compile the libraries in batches of files" ON)
function(vesk_unity target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${VESK_UNITY} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

vesk_sources(common_sources ${VESK_SRC}/common/*.cpp ${VESK_SRC}/common/*.h)
list(FILTER common_sources EXCLUDE REGEX "/ui/")
add_library(vesk_common STATIC ${common_sources})
vesk_unity(vesk_common)
target_include_directories(vesk_common PUBLIC ${VESK_SRC})
target_link_libraries(vesk_common PUBLIC Qt6::Core Qt6::Gui)
target_compile_definitions(vesk_common PUBLIC VESK_VERSION="${PROJECT_VERSION}")

vesk_sources(settings_sources ${VESK_SRC}/settings/*.cpp ${VESK_SRC}/settings/*.h)
add_library(vesk_settings STATIC ${settings_sources})
vesk_unity(vesk_settings)
target_link_libraries(vesk_settings PUBLIC vesk_common)

vesk_sources(store_sources ${VESK_SRC}/store/*.cpp ${VESK_SRC}/store/*.h)
add_library(vesk_store STATIC ${store_sources})
vesk_unity(vesk_store)
target_link_libraries(vesk_store PUBLIC vesk_settings Qt6::Sql PRIVATE PkgConfig::SQLITE3)
vesk_precompile(vesk_store <QString> <QVariant> <QSqlQuery> <QDate> <QDateTime>)

vesk_sources(core_sources ${VESK_SRC}/*.cpp ${VESK_SRC}/*.h ${VESK_SRC}/*.qrc)
list(FILTER core_sources EXCLUDE REGEX "/ui/|/src/(cli|app|common|settings|store)/")
add_library(vesk_core STATIC ${core_sources})
vesk_unity(vesk_core)
target_link_libraries(vesk_core PUBLIC vesk_store Qt6::Network Qt6::Concurrent
                      PRIVATE PkgConfig::LIBZIP PkgConfig::XLSXWRITER PkgConfig::SQLITE3)
vesk_precompile(vesk_core <QString> <QList> <QHash> <QVariant> <QSqlQuery> <QDate> <QDateTime> <QObject>)

vesk_sources(ui_sources ${VESK_SRC}/*/ui/*.cpp ${VESK_SRC}/*/ui/*.h ${VESK_SRC}/*/ui/*.qrc)
list(FILTER ui_sources EXCLUDE REGEX "/src/app/")
add_library(vesk_ui STATIC ${ui_sources})
vesk_unity(vesk_ui)
target_link_libraries(vesk_ui PUBLIC vesk_core Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
vesk_precompile(vesk_ui <QString> <QList> <QWidget> <QLabel> <QPushButton> <QLayout> <QSqlQuery>)

vesk_sources(app_sources ${VESK_SRC}/app/*.cpp ${VESK_SRC}/app/*.h ${VESK_SRC}/app/*.qrc)
list(FILTER app_sources EXCLUDE REGEX "/src/app/main\\.cpp$")
add_library(vesk_app STATIC ${app_sources})
vesk_unity(vesk_app)
target_link_libraries(vesk_app PUBLIC vesk_ui)
vesk_precompile(vesk_app <QString> <QList> <QWidget> <QLabel> <QPushButton> <QLayout> <QSqlQuery>)

add_executable(vesk ${VESK_SRC}/app/main.cpp)
target_link_libraries(vesk PRIVATE vesk_app)

file(GLOB vesk_cli_sources CONFIGURE_DEPENDS ${VESK_SRC}/cli/*.cpp ${VESK_SRC}/cli/*.h)
add_executable(vesk-cli ${vesk_cli_sources})
target_link_libraries(vesk-cli PRIVATE vesk_core)

file(GLOB termsim_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/termsim/*.cpp ${PROJECT_SOURCE_DIR}/tools/termsim/*.h)
if(termsim_sources)
    add_executable(vesk-termsim ${termsim_sources})
    target_link_libraries(vesk-termsim PRIVATE vesk_core)
endif()

# --- tests -----------------------------------------------------------------
enable_testing()
set(VESK_TESTS ${PROJECT_SOURCE_DIR}/tests)

file(GLOB support_sources CONFIGURE_DEPENDS ${VESK_TESTS}/support/*.cpp ${VESK_TESTS}/support/*.h)
add_library(vesk_testsupport STATIC ${support_sources})
target_include_directories(vesk_testsupport PUBLIC ${VESK_TESTS})
target_link_libraries(vesk_testsupport PUBLIC vesk_core GTest::gtest Qt6::Test)
target_compile_definitions(vesk_testsupport PUBLIC
    VESK_BINARY_DIR="${PROJECT_BINARY_DIR}" VESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

function(vesk_add_test name)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 600)
endfunction()

file(GLOB test_dirs LIST_DIRECTORIES true ${VESK_TESTS}/*)
foreach(dir ${test_dirs})
    get_filename_component(sub ${dir} NAME)
    if(NOT IS_DIRECTORY ${dir} OR sub STREQUAL "support")
        continue()
    endif()
    file(GLOB core_tests CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    if(core_tests)
        add_executable(test_${sub} ${core_tests})
        target_link_libraries(test_${sub} PRIVATE vesk_testsupport)
        if(sub STREQUAL "app")
            target_link_libraries(test_${sub} PRIVATE vesk_app)
        endif()
        vesk_add_test(test_${sub})
    endif()
    file(GLOB ui_tests CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
    foreach(ui_test ${ui_tests})
        get_filename_component(stem ${ui_test} NAME_WE)
        add_executable(uitest_${sub}_${stem} ${ui_test})
        target_link_libraries(uitest_${sub}_${stem} PRIVATE vesk_app vesk_testsupport Qt6::Test)
        vesk_add_test(uitest_${sub}_${stem})
    endforeach()
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/ServerTests.cmake)

# Layers point one way: no file includes a header of a layer above its own.
add_test(NAME layers COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)

# Executables the tests start (the termsim, the cli) are built first.
foreach(t IN ITEMS vesk-cli vesk-termsim vesk)
    if(TARGET ${t})
        foreach(dir ${test_dirs})
            get_filename_component(sub ${dir} NAME)
            if(TARGET test_${sub})
                add_dependencies(test_${sub} ${t})
            endif()
        endforeach()
    endif()
endforeach()

# --- benchmarks --------------------------------------------------------------
file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
# Built by `make bench` only (target `benches`), not by every build.
add_custom_target(benches)
foreach(src ${bench_sources})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} EXCLUDE_FROM_ALL ${src})
    target_link_libraries(bench_${stem} PRIVATE vesk_core PkgConfig::SQLITE3)
    add_dependencies(benches bench_${stem})
endforeach()

# A header added to a globbed folder re-runs the configuration, but moc's own
# dependency file does not know the new header, so moc would not run again in
# an existing build tree. When the set of sources changed, drop the moc time
# stamps so every target's moc step runs once more.
file(GLOB_RECURSE vesk_all_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
     ${PROJECT_SOURCE_DIR}/tools/*.cpp)
string(SHA1 vesk_sources_hash "${vesk_all_sources}")
if(NOT vesk_sources_hash STREQUAL "${VESK_SOURCES_HASH}")
    file(GLOB stale_moc_stamps ${PROJECT_BINARY_DIR}/*_autogen/timestamp)
    if(stale_moc_stamps)
        file(REMOVE ${stale_moc_stamps})
    endif()
    set(VESK_SOURCES_HASH ${vesk_sources_hash} CACHE INTERNAL "source list seen by the last configuration")
endif()
