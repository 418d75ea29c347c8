#include "reports/CodePage1254.h"

#include <QMutex>

#include <cerrno>
#include <iconv.h>

namespace CodePage1254 {

namespace {
// iconv's state is per descriptor; one converter guarded by a mutex is plenty
// for the few thousand short fields a payroll file has.
QMutex g_mutex;

bool convert(const QByteArray &utf8, QByteArray *out)
{
    QMutexLocker lock(&g_mutex);
    static iconv_t cd = iconv_open("CP1254", "UTF-8");
    if (cd == iconv_t(-1))
        return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray result(utf8.size() + 4, Qt::Uninitialized);
    char *in = const_cast<char *>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char *o = result.data();
    size_t outLeft = size_t(result.size());
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1))
        return false;
    result.resize(result.size() - qsizetype(outLeft));
    *out = result;
    return true;
}
} // namespace

QByteArray encode(const QString &text, bool *ok)
{
    QByteArray out;
    const bool good = convert(text.toUtf8(), &out);
    if (ok)
        *ok = good;
    return good ? out : QByteArray();
}

QChar firstUnencodable(const QString &text)
{
    for (const QChar c : text) {
        bool ok = false;
        encode(QString(c), &ok);
        if (!ok)
            return c;
    }
    return {};
}

} // namespace CodePage1254
