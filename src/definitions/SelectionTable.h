#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class Database;

// A person selection table of the root location ("PerSec" for the timesheet
// and bulk work, "PerSecRp" for the reports), in the order of selection.
// The dialogs keep their changes and store them here in one go.
class SelectionTable
{
public:
    struct Row
    {
        std::int64_t otosira = 0; // 0 until stored
        std::int64_t kayitNo = 0;
        double no = 0;
        QString isim;
        QString soyad;
        QString sicilNo;
        QString secilen;     // the criterion value the person was chosen by
        QString secilenSaha; // its column's label
    };

    static inline const QString General = QStringLiteral("PerSec");
    static inline const QString Report = QStringLiteral("PerSecRp");

    SelectionTable(Database &db, const QString &table);

    const QString &table() const { return m_table; }
    int count();
    QList<Row> rows();
    // In one transaction: the removed rows go, then the additions are
    // appended in order, skipping a person number already listed. A table
    // left empty restarts its numbering at 1.
    void apply(const QList<std::int64_t> &removedRows, const QList<Row> &added);
    // Empties the table at once; numbering restarts at 1.
    void clear();

private:
    Database &m_db;
    QString m_table;
};
