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

# test executable → the cases that do not run on the server yet ("" = all run).
set(VESK_SERVER_TESTS store)
foreach(sub IN LISTS VESK_SERVER_TESTS)
    if(NOT TARGET test_${sub})
        continue()
    endif()
    set(filter "${VESK_SERVER_PENDING_${sub}}")
    if(filter)
        add_test(NAME test_${sub}_server COMMAND test_${sub} --gtest_filter=-${filter})
    else()
        add_test(NAME test_${sub}_server COMMAND test_${sub})
    endif()
    set_tests_properties(test_${sub}_server PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;VESK_TEST_CLUSTER=${VESK_PG_STATE}"
        FIXTURES_REQUIRED pgcluster TIMEOUT 900)
endforeach()
