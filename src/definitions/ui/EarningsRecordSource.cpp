#include "definitions/ui/EarningsRecordSource.h"

#include "common/Clock.h"
#include "store/Database.h"
#include "store/QuotedTableModel.h"
#include "store/TableModelFactory.h"

namespace {
// The grid reads the rows by person, then date.
QSqlTableModel *openEarnings(Database &db)
{
    return TableModelFactory::open(db, QStringLiteral("Ekucret"),
                                   {QStringLiteral("KAYITNO"), QStringLiteral("TARIH"), QStringLiteral("AUTO")});
}
} // namespace

EarningsRecordSource::EarningsRecordSource(Database &db, QAbstractItemView *view, Prompter &prompter,
                                           const Clock &clock, PersonChooser chooser, QObject *parent)
    : SqlTableRecordSource(openEarnings(db), view, prompter, parent)
    , m_clock(clock)
    , m_chooser(std::move(chooser))
{
    model()->setParent(this);
    setDeleteQuestion(QStringLiteral("Silme"), QStringLiteral("Kayıt silinsin mi?"));
}

bool EarningsRecordSource::locatePerson(qint64 recordKey)
{
    postIfEditing();
    fetchAll();
    const int column = m_model->fieldIndex(QStringLiteral("KAYITNO"));
    for (int row = 0; row < rowCount(); ++row)
        if (m_model->data(m_model->index(row, column)).toLongLong() == recordKey) {
            setCurrentRow(row);
            return true;
        }
    return false;
}

void EarningsRecordSource::insert()
{
    postIfEditing();
    const std::optional<ChosenPerson> choice = m_chooser ? m_chooser() : std::nullopt;
    if (!choice)
        return;
    m_chosen = *choice;
    SqlTableRecordSource::insert();
}

void EarningsRecordSource::initNewRow(int row)
{
    const auto set = [&](const char *field, const QVariant &value) {
        m_model->setData(m_model->index(row, m_model->fieldIndex(QString::fromLatin1(field))), value);
    };
    set("KAYITNO", m_chosen.key);
    set("TARIH", m_clock.today().date().toString(Qt::ISODate));
    set("TUTAR", 0);
    set("TUR", 10);
}
