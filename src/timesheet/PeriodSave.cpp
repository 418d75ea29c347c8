#include "timesheet/PeriodSave.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "settings/PeriodTableNames.h"
#include "store/TableSchemas.h"

PeriodSave::PeriodSave(Database &db, const PeriodTableNames &names)
    : m_db(db)
    , m_daily(names.dailyResults())
    , m_totals(names.totalResults())
{
}

QString PeriodSave::caption()
{
    return QStringLiteral("Puantaj Kaydet");
}

QString PeriodSave::overwriteQuestion()
{
    return QStringLiteral("Kaydetmek istediğiniz puantaj dönemi daha önce kaydedilmiş.\n Evet'i seçerseniz önceki "
                          "bilgileri kaybedeceksiniz.\nÜzerine yazılsın mı?");
}

QString PeriodSave::savedMessage()
{
    return QStringLiteral("Puantaj bilgileri kaydedildi.");
}

QString PeriodSave::dailyName(int year, int month)
{
    return QStringLiteral("Sc%1%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

QString PeriodSave::totalsName(int year, int month)
{
    return QStringLiteral("Tm%1%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

QList<PeriodSave::SavedMonth> PeriodSave::savedMonths()
{
    QStringList daily = m_db.listTables(Location::Data, QStringLiteral("Sc2?????"));
    const QStringList totals = m_db.listTables(Location::Data, QStringLiteral("Tm2?????"));
    QList<SavedMonth> months;
    for (const QString &name : daily) {
        const QString partner = QStringLiteral("Tm") + name.mid(2);
        if (!totals.contains(partner, Qt::CaseInsensitive))
            continue;
        bool yearOk = false;
        bool monthOk = false;
        const int year = name.mid(2, 4).toInt(&yearOk);
        const int month = name.mid(6, 2).toInt(&monthOk);
        if (yearOk && monthOk && month >= 1 && month <= 12)
            months.append({year, month});
    }
    return months;
}

bool PeriodSave::exists(int year, int month)
{
    return savedMonths().contains(SavedMonth{year, month});
}

int PeriodSave::personCount()
{
    if (!m_db.tableExists(Location::Data, m_totals))
        return 0;
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Data, m_totals)))
        .toInt();
}

PeriodSave::Result PeriodSave::save(int year, int month, Prompter &prompter)
{
    if (year <= 0 || month < 1 || month > 12)
        throw VeskError(QStringLiteral("Geçerli bir yıl ve ay seçin."));
    if (exists(year, month)
        && prompter.question(caption(), overwriteQuestion(), Prompter::Yes | Prompter::No, Prompter::No,
                             Prompter::Icon::Warning)
            != Prompter::Yes)
        return Result::Declined;

    const struct
    {
        QString from;
        QString to;
        const TableSchema &schema;
    } copies[] = {{m_daily, dailyName(year, month), TableSchemas::sonuc()},
                  {m_totals, totalsName(year, month), TableSchemas::topSonuc()}};
    Transaction transaction(m_db);
    for (const auto &c : copies) {
        if (!m_db.tableExists(Location::Data, c.from))
            throw VeskError(QStringLiteral("Kaydedilecek puantaj tablosu bulunamadı: %1. Önce puantaj yapın.").arg(c.from));
        m_db.deleteTable(Location::Data, c.to);
        m_db.createTable(Location::Data, c.to, c.schema.withoutAutoIncrement());
        m_db.copyRows(Location::Data, c.from, Location::Data, c.to);
    }
    transaction.commit();
    prompter.information(caption(), savedMessage());
    return Result::Saved;
}
