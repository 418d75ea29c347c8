#include "store/TableSchema.h"

QString FieldDef::sqlType() const
{
    switch (type) {
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::AutoInc: return QStringLiteral("INTEGER");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::Currency: return QStringLiteral("CURRENCY INTEGER"); // ten-thousandths
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(size);
    case FieldType::Memo: return QStringLiteral("MEMO TEXT");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    }
    return QStringLiteral("INTEGER");
}

const FieldDef *TableSchema::field(const QString &name) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    for (const FieldDef &f : addedFields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

TableSchema TableSchema::withoutAutoIncrement() const
{
    TableSchema s = *this;
    for (FieldDef &f : s.fields)
        if (f.type == FieldType::AutoInc)
            f.type = FieldType::Integer;
    return s;
}

QString quoteIdentifier(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}
