#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The person list of the terminal user selection: persons whose number,
// name and surname (upper-cased the Turkish way, joined by blanks) contain
// the searched text, in one of the offered orders.
class TerminalUserSearch
{
public:
    struct Row
    {
        qint64 no = 0;
        QString ad1;  // upper-case "ISIM"
        QString soy1; // upper-case "SOYAD"
        qint64 card = 0;
        int aktif = 0;
        QList<bool> fingers; // "P1VAR" … "P10VAR" = 1
    };

    // The orders of "Sıralama Ölçütü :", in the list's order.
    static QStringList orderNames();

    // The text is a plain value: "%", "_" and quotes match themselves.
    // An order outside the list keeps the table's order.
    static QList<Row> find(Database &db, const QString &text, int order = -1);
};
