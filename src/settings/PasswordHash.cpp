#include "settings/PasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace PasswordHash {

namespace {
const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

// PBKDF2 with HMAC-SHA256 (RFC 8018); the key is one block long.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t.left(kKeyBytes);
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool parse(const QString &stored, Parsed *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kPrefix)
        return false;
    bool ok = false;
    out->iterations = parts.at(1).toInt(&ok);
    if (!ok || out->iterations < 1 || out->iterations > 10'000'000)
        return false;
    out->salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    out->key = QByteArray::fromBase64(parts.at(3).toLatin1());
    return !out->salt.isEmpty() && out->key.size() == kKeyBytes;
}
} // namespace

QString hash(const QString &password)
{
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray key = pbkdf2(password.toUtf8(), salt, kIterations);
    return kPrefix + QLatin1Char('$') + QString::number(kIterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool isHashed(const QString &stored)
{
    Parsed p;
    return parse(stored, &p);
}

bool matches(const QString &stored, const QString &typed)
{
    Parsed p;
    if (!parse(stored, &p))
        return stored == typed; // legacy clear text, exact and case-sensitive
    return constantTimeEqual(pbkdf2(typed.toUtf8(), p.salt, p.iterations), p.key);
}

QString forStorage(const QString &stored)
{
    if (stored.isEmpty() || isHashed(stored))
        return stored;
    return hash(stored);
}

} // namespace PasswordHash
