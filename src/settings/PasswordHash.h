#pragma once

#include <QString>

// Passwords in the settings files are kept as salted PBKDF2-HMAC-SHA256
// hashes in the self-describing form
//   pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
// Anything else is a clear-text password from an older settings file.
namespace PasswordHash {

QString hash(const QString &password);
bool isHashed(const QString &stored);
// Whether what was typed matches the stored value (a hash, or a legacy
// clear-text password compared exactly). An empty stored value means no
// password is set, and matches only an empty input.
bool matches(const QString &stored, const QString &typed);
// The value to write to the file: hashes a legacy clear-text value, keeps a
// hash or an empty value as it is.
QString forStorage(const QString &stored);

} // namespace PasswordHash
