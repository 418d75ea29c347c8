#include "definitions/PersonColumns.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace PersonColumns {

const QList<Column> &all()
{
    static const QList<Column> columns = {
        {QStringLiteral("Adı"), QStringLiteral("ISIM")},
        {QStringLiteral("Soyadı"), QStringLiteral("SOYAD")},
        {QStringLiteral("No"), QStringLiteral("NO")},
        {QStringLiteral("Departman"), QStringLiteral("DepartmanStr")},
        {QStringLiteral("Alt Departman"), QStringLiteral("AltDepartmanStr")},
        {QStringLiteral("Mesai1"), QStringLiteral("Mesai1Str")},
        {QStringLiteral("Mesai2"), QStringLiteral("Mesai2Str")},
        {QStringLiteral("Mesai3"), QStringLiteral("Mesai3Str")},
        {QStringLiteral("Mesai4"), QStringLiteral("Mesai4Str")},
        {QStringLiteral("Ssk No"), QStringLiteral("SSKNO")},
        {QStringLiteral("Kart No"), QStringLiteral("KARTNO")},
        {QStringLiteral("Kart ID"), QStringLiteral("ID")},
        {QStringLiteral("Takvim"), QStringLiteral("CALISMA")},
        {QStringLiteral("Ayarlar"), QStringLiteral("AYAR")},
        {QStringLiteral("Uyruk"), QStringLiteral("UYRUK")},
        {QStringLiteral("TC Kimlik"), QStringLiteral("TCNO")},
        {QStringLiteral("Baba Adı"), QStringLiteral("BABA")},
        {QStringLiteral("Ana Adı"), QStringLiteral("ANA")},
        {QStringLiteral("Doğum Yeri"), QStringLiteral("DOGUM")},
        {QStringLiteral("Doğum Tarihi"), QStringLiteral("DOGTARIH")},
        {QStringLiteral("Medeni Hal"), QStringLiteral("MEDENI")},
        {QStringLiteral("Kan Grubu"), QStringLiteral("KAN")},
        {QStringLiteral("Tel"), QStringLiteral("TEL")},
        {QStringLiteral("Adres"), QStringLiteral("ADRES")},
        {QStringLiteral("Cinsiyet"), QStringLiteral("CINSIYET")},
        {QStringLiteral("İş Başı"), QStringLiteral("BASLANGIC")},
        {QStringLiteral("İşten Ayrılış"), QStringLiteral("BITIS")},
        {QStringLiteral("Adı Soyadı"), QStringLiteral("ADISOYADI")},
        {QStringLiteral("Kayıt No"), QStringLiteral("KAYITNO")},
        {QStringLiteral("Sicil No"), QStringLiteral("SICILNO")},
        {QStringLiteral("Görevi"), QStringLiteral("Gorev")},
    };
    return columns;
}

QStringList sortedLabels()
{
    QStringList labels;
    for (const Column &c : all())
        labels.append(c.label);
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(labels.begin(), labels.end(), collator);
    return labels;
}

QString fieldOf(const QString &label)
{
    for (const Column &c : all())
        if (c.label == label)
            return c.field;
    return {};
}

QString labelOf(const QString &field)
{
    for (const Column &c : all())
        if (c.field == field)
            return c.label;
    return {};
}

bool isCriterion(const QString &label)
{
    static const QStringList criteria = {
        QStringLiteral("Departman"),  QStringLiteral("Alt Departman"), QStringLiteral("Mesai1"),
        QStringLiteral("Mesai2"),     QStringLiteral("Mesai3"),        QStringLiteral("Mesai4"),
        QStringLiteral("Doğum Yeri"), QStringLiteral("Cinsiyet"),      QStringLiteral("Medeni Hal"),
        QStringLiteral("Uyruk"),      QStringLiteral("Kan Grubu")};
    return criteria.contains(label);
}

int validSearchIndex(int stored)
{
    const int count = int(all().size());
    if (stored >= 0 && stored < count)
        return stored;
    return DefaultSearchIndex < count ? DefaultSearchIndex : 0;
}

} // namespace PersonColumns
