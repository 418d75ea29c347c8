# Fails when a file includes a project header from a layer above its own,
# when SQLite's own header is used outside the store, or when SQL outside the
# store uses what only SQLite reads (the store gives each a portable form).
#   cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
# Layers, bottom to top: common, settings, store, the subsystem cores,
# the command-line programs, the windows (*/ui), the application shell.

function(layer_rank folder is_ui out)
    if(folder STREQUAL "app")
        set(rank 6)
    elseif(is_ui)
        set(rank 5)
    elseif(folder MATCHES "^(cli|termsim|bench)$")
        set(rank 4)
    elseif(folder STREQUAL "common")
        set(rank 0)
    elseif(folder STREQUAL "settings")
        set(rank 1)
    elseif(folder STREQUAL "store")
        set(rank 2)
    else()
        set(rank 3)
    endif()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
     ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)

# Catalogue queries, pragmas, SQLite's own date functions, row ids and
# INSERT OR REPLACE (INSERT OR IGNORE and LIKE, IFNULL, instr, group_concat
# and last_insert_rowid() have server forms in the store).
set(sqlite_only_sql "sqlite_master|sqlite_sequence|PRAGMA |INSERT OR (REPLACE|ABORT|FAIL|ROLLBACK)|julianday\\(|strftime\\('|datetime\\('|datetime\\([a-z]\\.\\\\\"|[ (]date\\([a-z]\\.\\\\\"|[ (]date\\('|SELECT rowid|[ (]rowid[ ,)]|AUTOINCREMENT| GLOB ")

set(violations "")
foreach(file ${files})
    if(file MATCHES "^src/([^/]+)/")
        set(folder ${CMAKE_MATCH_1})
    elseif(file MATCHES "^tools/([^/]+)/")
        set(folder ${CMAKE_MATCH_1})
    else()
        set(folder bench)
    endif()
    string(FIND "${file}" "/ui/" ui_at)
    if(ui_at GREATER -1)
        set(file_is_ui TRUE)
    else()
        set(file_is_ui FALSE)
    endif()
    layer_rank(${folder} ${file_is_ui} file_rank)

    if(NOT file MATCHES "^src/store/")
        file(STRINGS ${SOURCE_DIR}/${file} engine_only REGEX "${sqlite_only_sql}")
        foreach(line ${engine_only})
            string(STRIP "${line}" line)
            string(APPEND violations "  ${file}: SQL only SQLite reads: ${line}\n")
        endforeach()
    endif()

    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include [\"<]")
    foreach(line ${includes})
        if(line MATCHES "^#include <sqlite3\\.h>")
            if(NOT file MATCHES "^src/store/")
                string(APPEND violations "  ${file}: includes sqlite3.h outside the store\n")
            endif()
        elseif(line MATCHES "^#include \"([a-z]+)/([^\"]+)\"")
            set(included_folder ${CMAKE_MATCH_1})
            string(FIND "${CMAKE_MATCH_2}" "ui/" included_ui_at)
            if(included_ui_at EQUAL 0)
                set(included_is_ui TRUE)
            else()
                set(included_is_ui FALSE)
            endif()
            layer_rank(${included_folder} ${included_is_ui} included_rank)
            if(included_rank GREATER file_rank)
                string(APPEND violations "  ${file}: ${line}\n")
            endif()
        endif()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes that point up the layers, or SQL only SQLite reads outside the store:\n${violations}")
endif()
list(LENGTH files count)
message(STATUS "layers: ${count} files, every include points down")
