# The core tests a second time on the server store: one throwaway PostgreSQL
# cluster for the whole run (a CTest fixture), each test home a database of
# its own on it. A cluster that cannot start fails the run with its reason.
set(VESK_PG_STATE ${PROJECT_BINARY_DIR}/pg-test-cluster)
add_test(NAME server_cluster_start
         COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/pg-test-cluster.sh start ${VESK_PG_STATE})
add_test(NAME server_cluster_stop
         COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/pg-test-cluster.sh stop ${VESK_PG_STATE})
set_tests_properties(server_cluster_start PROPERTIES FIXTURES_SETUP pgcluster)
set_tests_properties(server_cluster_stop PROPERTIES FIXTURES_CLEANUP pgcluster)

# The executables run on the server. VESK_SERVER_PENDING_<sub>: cases that do
# not run there yet; VESK_SERVER_ONLY_<sub>: only these cases run there.
set(VESK_SERVER_TESTS store timesheet definitions period cli)
set(VESK_SERVER_ONLY_cli "ServerSiteTest.*")
# Local by nature: the SQLite files, their journal and their catalogue.
set(VESK_SERVER_PENDING_store "WriteAheadLog.*:PrepareDatabase.*")
# Pending: the windows' table models on the server (folded names).
string(APPEND VESK_SERVER_PENDING_store ":TableBinding.*")
# Local by nature: the failure is forced through a table name only SQLite reserves.
set(VESK_SERVER_PENDING_timesheet "TimesheetRun.AFailureWhilePuttingTheTablesInPlaceKeepsThePreviousRun")
# Pending: the test reads rows in rowid order; the windows' table models; backups of a server site.
set(VESK_SERVER_PENDING_definitions "BulkRunTest.SelectedPersonsOnlyAndInTheirOrder:HandChangeTrail.EachKindOfHandChangeLeavesOneRowWithItsOldAndNewValues:HandChangeTrail.RowsSurviveACarryOverAndARestoreOfALaterBackup")
# Pending: backups of a server site (the carry-over's safety backup); the
# failure injected through an SQLite trigger.
set(VESK_SERVER_PENDING_period "CarryOver.TrimsArchiveAndCurrentTablesToTheMonthsWindows:CarryOver.NoPutsTheOldArchivesIntoTheSafetyCopyFolder:CarryOver.AnErrorPartWayRollsEverythingBackAndIsShown")
foreach(sub IN LISTS VESK_SERVER_TESTS)
    if(NOT TARGET test_${sub})
        continue()
    endif()
    set(filter "${VESK_SERVER_PENDING_${sub}}")
    if(VESK_SERVER_ONLY_${sub})
        add_test(NAME test_${sub}_server COMMAND test_${sub} --gtest_filter=${VESK_SERVER_ONLY_${sub}})
    elseif(filter)
        add_test(NAME test_${sub}_server COMMAND test_${sub} --gtest_filter=-${filter})
    else()
        add_test(NAME test_${sub}_server COMMAND test_${sub})
    endif()
    set_tests_properties(test_${sub}_server PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;VESK_TEST_CLUSTER=${VESK_PG_STATE}"
        FIXTURES_REQUIRED pgcluster TIMEOUT 900)
endforeach()
