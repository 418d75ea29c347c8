#include "timesheet/SonucColumns.h"

#include "common/TurkishLocale.h"

#include <algorithm>

const std::vector<SonucColumns::Column> &SonucColumns::all()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> out;
        forEach([&out](const auto &c) { out.push_back({c.name, c.kind, +c.get, +c.set}); });
        return out;
    }();
    return columns;
}

QString SonucColumns::text(const Column &c, qint64 value)
{
    switch (c.kind) {
    case Kind::Moment:
        return value == 0 ? QStringLiteral("boş") : TurkishLocale::formatDateTime(Moment::fromSeconds(value));
    case Kind::Money:
        return TurkishLocale::formatNumber(double(value) / double(Money::Scale), 4);
    case Kind::Number:
        break;
    }
    return QString::number(value);
}

QStringList SonucColumns::differences(const std::vector<SonucRow> &stored, const std::vector<SonucRow> &now)
{
    QStringList out;
    if (stored.size() != now.size())
        out.append(QStringLiteral("satır sayısı: puantajda %1, şimdi %2").arg(stored.size()).arg(now.size()));
    const std::size_t common = std::min(stored.size(), now.size());
    for (std::size_t i = 0; i < common; ++i) {
        const QString prefix = common > 1 ? QStringLiteral("%1. satır ").arg(i + 1) : QString();
        for (const Column &c : all()) {
            const qint64 a = c.get(stored[i]);
            const qint64 b = c.get(now[i]);
            if (a != b)
                out.append(QStringLiteral("%1%2: puantajda %3, şimdi %4")
                               .arg(prefix, QString::fromLatin1(c.name), text(c, a), text(c, b)));
        }
    }
    return out;
}

QString SonucColumns::summary(const SonucRow &row)
{
    // Shown even when 0: the clerk asks about these first.
    static const QStringList always {QStringLiteral("Giris"),  QStringLiteral("Cikis"), QStringLiteral("Cal"),
                                     QStringLiteral("Normal"), QStringLiteral("Eksik"), QStringLiteral("GunTip2")};
    static const QStringList never {QStringLiteral("BasTarih"), QStringLiteral("Gun")};
    QStringList parts;
    for (const Column &c : all()) {
        const QString name = QString::fromLatin1(c.name);
        const qint64 value = c.get(row);
        if (never.contains(name) || (value == 0 && !always.contains(name)))
            continue;
        parts.append(name + QLatin1Char(' ') + text(c, value));
    }
    return parts.join(QStringLiteral(", "));
}
