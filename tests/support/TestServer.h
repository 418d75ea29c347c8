#pragma once

#include <QString>

// The throwaway PostgreSQL cluster of the test run (scripts/pg-test-cluster.sh,
// started by the CTest fixture). When VESK_TEST_CLUSTER names its state
// folder, every test home gets a database of its own on it; without it the
// tests use the local files.
namespace TestServer {

// True when the tests run against the cluster.
bool enabled();
// Creates an empty database and returns its address
// (postgresql://postgres@127.0.0.1:PORT/NAME). Throws when the cluster named
// by VESK_TEST_CLUSTER cannot be reached: a server run never falls back to
// the local files.
QString createDatabase();
// Drops the database, closing whatever connections are still open on it.
void dropDatabase(const QString &address);

} // namespace TestServer
