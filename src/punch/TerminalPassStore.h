#pragma once

#include "punch/TerminalUserData.h"
#include "settings/PeriodTableNames.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Clock;
class Database;

// What the pass definitions window writes into the persons and leave-type
// tables: cards, passwords, templates, users read from a terminal, and the
// deletion of a person with the movements and leave records it owns. Every
// change that touches more than one row is one transaction.
class TerminalPassStore
{
public:
    TerminalPassStore(Database &db, const PeriodTableNames &names);

    struct Holder
    {
        qint64 recordKey = 0; // the person's "KAYITNO", or the leave type's "No"
        QString name;         // "ISIM SOYAD", or the leave type's "Ad"
        bool leaveType = false;
    };
    // Who holds the card: a person ("ID") or a leave type ("IDD").
    std::optional<Holder> cardHolder(quint64 card);

    // Gives the card to the person; a previous holder (another person)
    // loses it in the same transaction.
    void moveCardToPerson(qint64 recordKey, quint64 card, std::optional<qint64> previousHolder);
    void setLeaveCard(int leaveType, quint64 card);
    void setPassword(qint64 recordKey, const QString &password);
    // Template n (1–10) with its flag; an empty text clears both.
    void setTemplate(qint64 recordKey, int finger, const QString &text);
    // Template n and the password read with it.
    void setTemplateAndPassword(qint64 recordKey, int finger, const QString &text, const QString &password);

    // Users read from a terminal: each becomes the person with its "NO"
    // (a new person when none has it). Returns the persons written.
    int storeUsers(const QList<TerminalUserData> &users, const Clock &clock);
    // Users read from a face terminal, matched the same way: card, name and
    // the face flag; templates and passwords stay as they are.
    int storeFaceUsers(const QList<TerminalUserData> &users, const Clock &clock);

    // The person and every movement and leave record of theirs.
    void deletePerson(qint64 recordKey);

    // "NO" values of the leave cards on the terminals ("CihazKartNo").
    QList<qint64> leaveCardUsers();

private:
    // The person with the number, made when there is none.
    QVariant personKey(qint64 enrolment, const Clock &clock);

    Database &m_db;
    PeriodTableNames m_names;
};
