#pragma once

class Database;

// Whether any device is marked for on-line use and selected; the live
// monitor opens by itself at start only then.
namespace OnlineDevices {

bool anySelected(Database &db);

} // namespace OnlineDevices
