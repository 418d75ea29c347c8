#include "definitions/ui/ChangeHistoryPanel.h"

#include "common/VeskError.h"
#include "store/AuditTrailReader.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

ChangeHistoryPanel::ChangeHistoryPanel(Database &db, const PeriodTableNames &names, QWidget *parent)
    : QGroupBox(QStringLiteral("Değişiklik Geçmişi"), parent)
    , m_db(db)
    , m_names(names)
    , m_table(new QTableWidget(0, 7, this))
{
    setObjectName(QStringLiteral("GrpDegisiklikGecmisi"));
    m_table->setObjectName(QStringLiteral("GrdDegisiklikGecmisi"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Zaman"), QStringLiteral("Kullanıcı"), QStringLiteral("İşlem"),
                                        QStringLiteral("Tablo"), QStringLiteral("Eski"), QStringLiteral("Yeni"),
                                        QStringLiteral("Komut")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(90);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_table);
}

void ChangeHistoryPanel::showDay(qint64 person, const QDate &day)
{
    m_table->setRowCount(0);
    setTitle(day.isValid() ? QStringLiteral("Değişiklik Geçmişi (%1)").arg(day.toString(QStringLiteral("dd.MM.yyyy")))
                           : QStringLiteral("Değişiklik Geçmişi"));
    if (person <= 0 || !day.isValid())
        return;
    AuditFilter filter;
    filter.day = day;
    filter.persons = {person};
    QList<AuditEntry> entries;
    try {
        entries = AuditTrailReader::read(m_db, m_names, filter);
    } catch (const VeskError &e) {
        // A list that cannot be read says so in its title instead of a box
        // on every move of the cursor.
        setTitle(QStringLiteral("Değişiklik Geçmişi okunamadı: %1").arg(e.message()));
        return;
    }
    m_table->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        const AuditEntry &e = entries.at(row);
        const QStringList cells = {e.when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                   e.user + QLatin1Char('@') + e.workstation,
                                   e.action,
                                   e.table,
                                   e.before,
                                   e.after,
                                   e.command};
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_table->resizeColumnsToContents();
}
