#include "store/TableCatalogue.h"

#include "store/AuditTrail.h"
#include "store/TableSchemas.h"

#include <QRegularExpression>

namespace TableCatalogue {

namespace {
// Archive tables and saved months keep the numbers they were given.
TableSchema forName(const TableSchema &schema, const QString &name, const QString &currentName)
{
    return name.compare(currentName, Qt::CaseInsensitive) == 0 ? schema : schema.withoutAutoIncrement();
}
} // namespace

QList<CatalogueEntry> entries(const PeriodTableNames &n)
{
    using namespace TableSchemas;
    using R = TableRoleTag;
    return {
        {QStringLiteral("Tatil"), tatil(), R::Catalogue},
        {QStringLiteral("AltDepartman"), altDepartman(), R::Catalogue},
        {n.shifts(), forName(mesai(), n.shifts(), QStringLiteral("Mesai")), R::Shifts},
        {QStringLiteral("Izin"), izin(), R::Catalogue},
        {n.leaveRecords(), forName(izinler(), n.leaveRecords(), QStringLiteral("Izinler")), R::LeaveRecords},
        {QStringLiteral("Ayarlar"), ayarlar(), R::Catalogue},
        {QStringLiteral("Takvim"), takvim(), R::Catalogue},
        {QStringLiteral("Takgun"), takgun(), R::Catalogue},
        {n.persons(), forName(personel(), n.persons(), QStringLiteral("Personel")), R::Persons},
        {QStringLiteral("cihaz"), cihaz(), R::Catalogue},
        {QStringLiteral("Departman"), departman(), R::Catalogue},
        {QStringLiteral("Ekucret"), ekucret(), R::Catalogue},
        {QStringLiteral("PerSec"), perSec(), R::Catalogue},
        {QStringLiteral("PerSecRp"), perSec(), R::Catalogue},
        {n.movements(), forName(kayitlar(), n.movements(), QStringLiteral("Kayitlar")), R::Movements},
        {n.underground(), forName(yeralti(), n.underground(), QStringLiteral("Yeralti")), R::Underground},
        {QStringLiteral("Yemek"), yemek(), R::Catalogue},
        {QStringLiteral("Kredi"), kredi(), R::Catalogue},
        {n.onlineLog(), onlineLog(), R::OnlineLog},
        {n.cafeteriaPasses(), cafeteriaPasses(), R::CafeteriaPasses},
        {AuditTrail::tableName(), AuditTrail::schema(), R::Catalogue},
    };
}

const TableSchema *schemaForName(const QString &name)
{
    using namespace TableSchemas;
    struct Fixed
    {
        const char *name;
        const TableSchema &(*schema)();
    };
    static const Fixed fixed[] = {
        {"Tatil", &tatil},       {"AltDepartman", &altDepartman}, {"Departman", &departman},
        {"Mesai", &mesai},       {"Izin", &izin},                 {"Izinler", &izinler},
        {"Ayarlar", &ayarlar},   {"Takvim", &takvim},             {"Takgun", &takgun},
        {"Personel", &personel}, {"cihaz", &cihaz},               {"Ekucret", &ekucret},
        {"PerSec", &perSec},     {"PerSecRp", &perSec},           {"Kayitlar", &kayitlar},
        {"Yeralti", &yeralti},   {"Yemek", &yemek},               {"Kredi", &kredi},
        {"Sonuc", &sonuc},       {"TopSonuc", &topSonuc},         {"GelmPuan", &sonuc},
        {"Gelmtop", &topSonuc},
    };
    for (const Fixed &f : fixed)
        if (name.compare(QString::fromUtf8(f.name), Qt::CaseInsensitive) == 0)
            return &f.schema();

    struct Pattern
    {
        QRegularExpression re;
        TableSchema schema;
    };
    static const QList<Pattern> patterns = [] {
        const auto rx = [](const char *p) {
            return QRegularExpression(QString::fromUtf8(p), QRegularExpression::CaseInsensitiveOption);
        };
        return QList<Pattern>{
            {rx("^\\d{6}Per$"), personel().withoutAutoIncrement()},
            {rx("^\\d{6}Mes$"), mesai()},
            {rx("^\\d{6}Iz$"), izinler()},
            {rx("^\\d{6}Kay$"), kayitlar()},
            {rx("^\\d{6}Yer$"), yeralti()},
            {rx("^Sc\\d{6}$"), sonuc().withoutAutoIncrement()},
            {rx("^Tm\\d{6}$"), topSonuc().withoutAutoIncrement()},
            {rx("^ONL\\d{6}$"), onlineLog()},
            {rx("^YMK\\d{4}$"), cafeteriaPasses()},
        };
    }();
    for (const Pattern &p : patterns)
        if (p.re.match(name).hasMatch())
            return &p.schema;
    return nullptr;
}

} // namespace TableCatalogue
