#include "timesheet/StoredSonucReader.h"

#include "store/Database.h"
#include "store/Statement.h"
#include "store/TableSchemas.h"
#include "timesheet/SonucColumns.h"

#include <QStringList>

std::map<std::int64_t, std::vector<SonucRow>> StoredSonucReader::read(double sicil, std::int64_t from,
                                                                      std::int64_t to) const
{
    const auto &columns = SonucColumns::all();
    QStringList names;
    for (const SonucColumns::Column &c : columns)
        names.append(quoteIdentifier(QString::fromLatin1(c.name)));
    Statement q(m_db,
                      QStringLiteral("SELECT %1 FROM %2 WHERE \"Sicil\" = ? AND \"BasTarih\" >= ? AND "
                                     "\"BasTarih\" < ? ORDER BY \"BasTarih\", \"KayitNo\"")
                          .arg(names.join(QStringLiteral(", ")), m_table));
    q.bindDouble(0, sicil);
    q.bindDateTime(1, Moment::fromDayAndSeconds(from, 0));
    q.bindDateTime(2, Moment::fromDayAndSeconds(to + 1, 0));
    std::map<std::int64_t, std::vector<SonucRow>> days;
    while (q.next()) {
        SonucRow row;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const SonucColumns::Column &c = columns[i];
            c.set(row, c.kind == SonucColumns::Kind::Moment ? q.moment(int(i)).seconds() : q.integer(int(i)));
        }
        row.Sicil = sicil;
        days[row.BasTarih.dayNumber()].push_back(std::move(row));
    }
    return days;
}
