#include "definitions/CodeTableSearch.h"

#include "common/TurkishLocale.h"
#include "store/Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QString yesNo(const char *field)
{
    return QStringLiteral("CASE WHEN COALESCE(\"%1\", 0) > 0 THEN 'Var' ELSE 'Yok' END")
        .arg(QString::fromLatin1(field));
}

QString hhnn(const char *field)
{
    return QStringLiteral("substr(\"%1\", 1, 5)").arg(QString::fromLatin1(field));
}
} // namespace

CodeTableSearch::CodeTableSearch(Database &db, const PeriodTableNames &names, Kind kind)
    : m_db(db)
    , m_names(names)
    , m_kind(kind)
{
}

QString CodeTableSearch::caption(Kind kind)
{
    switch (kind) {
    case Kind::Shift:
        return QStringLiteral("Mesai Arama");
    case Kind::Leave:
        return QStringLiteral("İzin Arama");
    case Kind::Calendar:
        return QStringLiteral("Takvim Arama");
    case Kind::Settings:
        return QStringLiteral("Ayarlar Arama");
    case Kind::Department:
    case Kind::SubDepartment:
        break;
    }
    return QStringLiteral("Departman Arama");
}

QString CodeTableSearch::table() const
{
    switch (m_kind) {
    case Kind::Shift:
        return m_names.shifts();
    case Kind::Leave:
        return QStringLiteral("Izin");
    case Kind::Calendar:
        return QStringLiteral("Takvim");
    case Kind::Settings:
        return QStringLiteral("Ayarlar");
    case Kind::Department:
        return QStringLiteral("Departman");
    case Kind::SubDepartment:
        break;
    }
    return QStringLiteral("AltDepartman");
}

QStringList CodeTableSearch::headers() const
{
    switch (m_kind) {
    case Kind::Shift:
        return {QStringLiteral("No"),        QStringLiteral("Adı"),        QStringLiteral("Başlangıç"),
                QStringLiteral("Bitiş"),     QStringLiteral("Yemek Baş."), QStringLiteral("Yemek Bit.")};
    case Kind::Leave:
        return {QStringLiteral("No"),
                QStringLiteral("Adı"),
                QStringLiteral("Sigorta Primi"),
                QStringLiteral("Hafta Tatili"),
                QStringLiteral("Akdi Tatil"),
                QStringLiteral("İzin içi Hafta Tatili"),
                QStringLiteral("İzin içi Resmi Tatil"),
                QStringLiteral("Tip")};
    default:
        return {QStringLiteral("No"), QStringLiteral("Adı")};
    }
}

QList<QVariantList> CodeTableSearch::run(const QString &text) const
{
    QStringList columns = {QStringLiteral("\"No\""), QStringLiteral("\"Ad\"")};
    if (m_kind == Kind::Shift)
        columns << hhnn("BasMesai") << hhnn("BitMesai") << hhnn("BasYemek") << hhnn("BitYemek");
    else if (m_kind == Kind::Leave)
        columns << yesNo("SSK") << yesNo("H.H.T") << yesNo("Tatil1") << yesNo("[HHT]") << yesNo("H.R.T")
                << QStringLiteral("\"Tip\"");
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE instr(TRUPPER(substr(CAST(\"No\" AS TEXT), 1, 10) || ' ' || "
                       "substr(COALESCE(\"Ad\", ''), 1, 70)), ?) > 0 ORDER BY \"Ad\", \"No\"")
            .arg(columns.join(QStringLiteral(", ")), Database::qualified(Location::Data, table()));
    const QString needle = TurkishLocale::toUpper(text);
    QSqlQuery q = m_db.exec(sql, {needle.isNull() ? QStringLiteral("") : needle});
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row.append(q.value(i));
        rows.append(row);
    }
    return rows;
}
