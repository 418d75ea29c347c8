#include "punch/ui/TFrmCihaz.h"

#include "common/ui/GridColumns.h"
#include "common/ui/PickListDelegate.h"
#include "punch/DeviceRowRules.h"
#include "punch/ui/DeviceRecordSource.h"
#include "store/Database.h"
#include "store/QuotedTableModel.h"
#include "store/TableModelFactory.h"

#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

QList<std::pair<QString, QString>> TFrmCihaz::columns()
{
    return {{QStringLiteral("SECILI"), QStringLiteral("Aktif")},
            {QStringLiteral("NO"), QStringLiteral("No")},
            {QStringLiteral("ISIM"), QStringLiteral("İsim")},
            {QStringLiteral("YONETIM"), QStringLiteral("Yönetim")},
            {QStringLiteral("MODEL"), QStringLiteral("MODEL")},
            {QStringLiteral("TUR"), QStringLiteral("Tür")},
            {QStringLiteral("CNO"), QStringLiteral("Cihaz No")},
            {QStringLiteral("YON"), QStringLiteral("Yön")},
            {QStringLiteral("HABERLESME"), QStringLiteral("Haberleşme Türü")},
            {QStringLiteral("IP"), QStringLiteral("IP")},
            {QStringLiteral("PORT"), QStringLiteral("Port")},
            {QStringLiteral("COM"), QStringLiteral("Seri Port")},
            {QStringLiteral("BAUDRATE"), QStringLiteral("Seri Hız")}};
}

TFrmCihaz::TFrmCihaz(Database &db, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_grid(new QTableView(this))
    , m_model(TableModelFactory::open(db, Database::RootSchema + QStringLiteral(".cihaz"), {QStringLiteral("NO")}, this))
{
    setWindowTitle(QStringLiteral("Cihaz Tanımları"));
    setObjectName(QStringLiteral("TFrmCihaz"));
    m_grid->setObjectName(QStringLiteral("CihazGrid"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->setDefaultSectionSize(22);

    GridColumns::show(m_grid, m_model, columns());

    const std::pair<const char *, QStringList> picks[] = {
        {"SECILI", {QStringLiteral("EVET"), QStringLiteral("HAYIR")}},
        {"YONETIM", {QStringLiteral("ONLINE"), QStringLiteral("MANUEL")}},
        {"MODEL", {QStringLiteral("Standart"), QStringLiteral("FaceID"), QStringLiteral("Visio")}},
        {"TUR", {QStringLiteral("VESK"), QStringLiteral("YEMEKHANE")}},
        {"YON", {QStringLiteral("ÇIKIŞ"), QStringLiteral("GİRİŞ")}},
        {"HABERLESME", {QStringLiteral("Ethernet"), QStringLiteral("RS232")}},
        {"COM", DeviceRowRules::serialPorts()},
    };
    for (const auto &[field, texts] : picks)
        m_grid->setItemDelegateForColumn(m_model->fieldIndex(QString::fromLatin1(field)),
                                         PickListDelegate::fixed(texts, m_grid));
    QList<PickListDelegate::Item> rates;
    for (int rate : DeviceRowRules::baudRates())
        rates.append({QString::number(rate), rate});
    m_grid->setItemDelegateForColumn(m_model->fieldIndex(QStringLiteral("BAUDRATE")),
                                     new PickListDelegate(rates, m_grid));
    m_grid->resizeColumnsToContents();
    m_grid->setColumnWidth(m_model->fieldIndex(QStringLiteral("ISIM")), 140);
    m_grid->setColumnWidth(m_model->fieldIndex(QStringLiteral("IP")), 110);

    m_source = new DeviceRecordSource(m_model, m_grid, prompter, this);
    m_source->setCurrentRow(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(1000, 320);
}

TFrmCihaz::~TFrmCihaz() = default;
