#include "definitions/ui/PersonRecordSource.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/PersonCard.h"
#include "definitions/PersonDefaults.h"
#include "definitions/PersonDeletion.h"
#include "store/Database.h"
#include "store/QuotedTableModel.h"
#include "store/TableModelFactory.h"

#include <QSqlError>
#include <QSqlTableModel>

namespace {
const QString PersonRecordSourceCaption = QStringLiteral("Personel");
} // namespace

PersonRecordSource::PersonRecordSource(Database &db, const PeriodTableNames &names, Prompter &prompter,
                                       const Clock &clock, QObject *parent)
    : FormRecordSource(TableModelFactory::open(db, names.persons(), {QStringLiteral("NO")}), prompter, parent)
    , m_db(db)
    , m_names(names)
    , m_clock(clock)
{
    model()->setParent(this);
}

qint64 PersonRecordSource::currentKey() const
{
    return value(QStringLiteral("KAYITNO")).toLongLong();
}

QList<qint64> PersonRecordSource::keys()
{
    fetchAll();
    QList<qint64> keys;
    const int column = m_model->fieldIndex(QStringLiteral("KAYITNO"));
    for (int row = 0; row < rowCount(); ++row)
        keys.append(m_model->data(m_model->index(row, column)).toLongLong());
    return keys;
}

bool PersonRecordSource::showRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    postIfEditing();
    moveTo(row);
    return true;
}

void PersonRecordSource::initNewRow(int row)
{
    for (const auto &[field, value] : PersonDefaults::values(m_clock.today().date()))
        m_model->setData(m_model->index(row, m_model->fieldIndex(field)), value);
}

bool PersonRecordSource::beforePost(int row)
{
    const QString problem = checkControls ? checkControls() : QString();
    if (!problem.isEmpty()) {
        prompter().error(PersonRecordSourceCaption, problem);
        return false;
    }
    const QVariant no = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("NO"))));
    if (no.isNull() || no.toDouble() <= 0) {
        prompter().error(PersonRecordSourceCaption, QStringLiteral("Personel numarası girilmedi. 'No:' sahasına bir numara giriniz."));
        return false;
    }
    // The persons are all loaded, so another one with the number is found here.
    const int noColumn = m_model->fieldIndex(QStringLiteral("NO"));
    for (int other = 0; other < rowCount(); ++other)
        if (other != row && m_model->data(m_model->index(other, noColumn)).toDouble() == no.toDouble()) {
            prompter().error(PersonRecordSourceCaption, QStringLiteral("Bu numara başka bir personelde kayıtlı. Farklı bir 'No:' giriniz."));
            return false;
        }
    // The card number the terminals match follows the card text only when
    // the text was edited; a card taught on a terminal stays otherwise.
    const QString card = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("ID2")))).toString();
    const QVariant key = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("KAYITNO"))));
    std::optional<QVariant> id;
    try {
        id = PersonCard::idForEditedText(PersonCard::storedText(m_db, m_names.persons(), key), card);
    } catch (const VeskError &e) {
        prompter().error(PersonRecordSourceCaption, e.message());
        return false;
    }
    if (id)
        m_model->setData(m_model->index(row, m_model->fieldIndex(QStringLiteral("ID"))), *id);
    return true;
}

bool PersonRecordSource::postRefused(const QSqlError &error)
{
    if (!error.databaseText().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        return false;
    prompter().error(PersonRecordSourceCaption, QStringLiteral("Bu numara başka bir personelde kayıtlı. Farklı bir 'No:' giriniz."));
    return true;
}

void PersonRecordSource::afterPost(int)
{
    Q_EMIT countChanged();
}

bool PersonRecordSource::confirmDelete()
{
    return prompter().question(QStringLiteral("Silme"), PersonDeletion::question(), Prompter::Yes | Prompter::No,
                               Prompter::No, Prompter::Icon::Warning)
        == Prompter::Yes;
}

void PersonRecordSource::deleteRow(int row)
{
    const qint64 key = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("KAYITNO")))).toLongLong();
    PersonDeletion::remove(m_db, m_names, key);
    m_model->select();
    fetchAll();
    Q_EMIT countChanged();
}
