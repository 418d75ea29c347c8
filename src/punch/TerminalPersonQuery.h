#pragma once

#include "punch/TerminalPerson.h"

#include <QList>
#include <optional>

class Database;

// Reads persons and leave cards for the terminal operations.
class TerminalPersonQuery
{
public:
    explicit TerminalPersonQuery(Database &db) : m_db(db) {}

    // Every person in "NO" order.
    QList<TerminalPerson> all();
    // The person with that "NO", if there is one.
    std::optional<TerminalPerson> byNumber(qint64 no);
    // Leave types with a card, in "CihazKartNo" order.
    QList<LeaveCard> leaveCards();

private:
    QList<TerminalPerson> select(const QString &where, const QVariantList &bindings);

    Database &m_db;
};
