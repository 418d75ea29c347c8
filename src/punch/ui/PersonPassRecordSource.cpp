#include "punch/ui/PersonPassRecordSource.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/PersonCard.h"
#include "punch/TerminalPassStore.h"

#include <QSqlTableModel>

#include <algorithm>

PersonPassRecordSource::PersonPassRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter,
                                               Database &db, const PeriodTableNames &names, const Clock &clock,
                                               QObject *parent)
    : SqlTableRecordSource(model, view, prompter, parent)
    , m_db(db)
    , m_names(names)
    , m_clock(clock)
{
    setDeleteQuestion(QStringLiteral("Silme"), QStringLiteral("Bu personele ait tüm bilgileri silinecek!!!\n Emin misiniz?"));
    setRequiredFields({RequiredField{QStringLiteral("NO"), QStringLiteral("No"), true}});
}

QVariant PersonPassRecordSource::currentValue(const QString &field) const
{
    const int row = currentRow();
    if (row < 0)
        return {};
    return model()->data(model()->index(row, model()->fieldIndex(field)));
}

qint64 PersonPassRecordSource::currentKey() const
{
    return currentValue(QStringLiteral("KAYITNO")).toLongLong();
}

qint64 PersonPassRecordSource::currentNumber() const
{
    return qint64(currentValue(QStringLiteral("NO")).toDouble());
}

QString PersonPassRecordSource::currentName() const
{
    return currentValue(QStringLiteral("ISIM")).toString() + QLatin1Char(' ')
        + currentValue(QStringLiteral("SOYAD")).toString();
}

void PersonPassRecordSource::initNewRow(int row)
{
    const auto set = [&](const char *field, const QVariant &value) {
        model()->setData(model()->index(row, model()->fieldIndex(QString::fromLatin1(field))), value);
    };
    set("AKTIF", 1);
    set("BASLANGIC", m_clock.today().toDateTime().date().toString(Qt::ISODate));
    for (const char *field : {"DEPARTMAN", "ALTDEPARTMAN", "MESAI1", "MESAI2", "MESAI3", "MESAI4", "AYAR", "CALISMA"})
        set(field, 0);
    set("UYRUK", QStringLiteral("T.C."));
}

void PersonPassRecordSource::beforePost(int row)
{
    const QVariant card = model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("ID"))));
    const QVariantList fields = PersonCard::values(card.isNull() ? 0 : quint64(std::max(0.0, card.toDouble())));
    model()->setData(model()->index(row, model()->fieldIndex(QStringLiteral("ID"))), fields[0]);
    model()->setData(model()->index(row, model()->fieldIndex(QStringLiteral("ID2"))), fields[1]);
}

void PersonPassRecordSource::deleteRow(int row)
{
    const qint64 key = model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("KAYITNO")))).toLongLong();
    TerminalPassStore(m_db, m_names).deletePerson(key);
    refresh();
}
