#include "definitions/PersonCard.h"

#include "common/VeskError.h"
#include "store/Database.h"

QString PersonCard::assignments()
{
    return QStringLiteral("\"ID\" = ?, \"ID2\" = ?");
}

QVariantList PersonCard::values(quint64 card)
{
    return {card == 0 ? QVariant() : QVariant(double(card)), text(card)};
}

QVariant PersonCard::text(quint64 card)
{
    const QString digits = QString::number(card);
    return card == 0 || digits.size() > TextLength ? QVariant() : QVariant(digits);
}

std::optional<QVariant> PersonCard::idForEditedText(const QString &storedText, const QString &text)
{
    const QString typed = text.trimmed();
    if (typed == storedText.trimmed())
        return std::nullopt;
    if (typed.isEmpty())
        return QVariant();
    bool numeric = false;
    const qulonglong card = typed.toULongLong(&numeric);
    if (!numeric)
        throw VeskError(QStringLiteral("'Kart  ID:' sahasına yalnız rakam girilebilir: terminallerin okuduğu kart "
                                       "numarasını yazınız ya da sahayı boş bırakınız."));
    return card == 0 ? QVariant() : QVariant(double(card));
}

QString PersonCard::storedText(Database &db, const QString &persons, const QVariant &recordKey)
{
    if (recordKey.isNull() || !recordKey.isValid())
        return {};
    return db.scalar(QStringLiteral("SELECT \"ID2\" FROM ") + Database::qualified(Location::Data, persons)
                         + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
                     {recordKey})
        .toString();
}
