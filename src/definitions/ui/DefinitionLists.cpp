#include "definitions/ui/DefinitionLists.h"

namespace DefinitionLists {

QList<CodeComboBox::Entry> weekdays()
{
    return {{QStringLiteral("Yok"), 0},        {QStringLiteral("Pazartesi"), 1}, {QStringLiteral("Salı"), 2},
            {QStringLiteral("Çarşamba"), 3},   {QStringLiteral("Perşembe"), 4},  {QStringLiteral("Cuma"), 5},
            {QStringLiteral("Cumartesi"), 6},  {QStringLiteral("Pazar"), 7}};
}

QList<CodeComboBox::Entry> overtimeClasses()
{
    return {{QStringLiteral("Yok"), 0},         {QStringLiteral("Hafta İçi"), 1},  {QStringLiteral("Haftasonu"), 2},
            {QStringLiteral("Resmi Tatil"), 3}, {QStringLiteral("Akdi Tatil"), 4}, {QStringLiteral("Dini Bayram"), 5}};
}

QList<CodeComboBox::Entry> shiftDay()
{
    return {{QStringLiteral("Aynı Gün"), 0}, {QStringLiteral("Sonraki Gün"), 1}, {QStringLiteral("Önceki Gün"), -1}};
}

QList<CodeComboBox::Entry> leaveKinds()
{
    return {{QStringLiteral("Ücretli"), 1}, {QStringLiteral("Ücretsiz"), 2}, {QStringLiteral("Rapor"), 3},
            {QStringLiteral("Vizite"), 4},  {QStringLiteral("Yıllık"), 5}};
}

QList<CodeComboBox::Entry> holidayKinds()
{
    return {{QStringLiteral("Tam Gün Resmi Tatil"), 0},
            {QStringLiteral("Yarım Gün Resmi Tatil"), 1},
            {QStringLiteral("Tam Gün Dini Bayram"), 2},
            {QStringLiteral("Yarım Gün Dini Bayram"), 3}};
}

DisplayDelegate::Format listText(const QList<CodeComboBox::Entry> &entries)
{
    return [entries](const QVariant &v) {
        for (const CodeComboBox::Entry &e : entries)
            if (!v.isNull() && e.code == v.toInt())
                return e.text;
        return QString();
    };
}

DisplayDelegate::Format varYok()
{
    return [](const QVariant &v) { return v.toDouble() > 0 ? QStringLiteral("Var") : QStringLiteral("Yok"); };
}

} // namespace DefinitionLists
