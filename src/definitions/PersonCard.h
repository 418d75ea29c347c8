#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

class Database;

// A person's card lives in two fields: "ID", the number the terminals match
// punches by, and "ID2", the same card as the text the personnel window
// edits. Every window and command writes them through here, so a save that
// did not touch the card can never change the number the terminals match.
class PersonCard
{
public:
    // "ID2" holds at most this many characters.
    static constexpr int TextLength = 8;

    // `"ID" = ?, "ID2" = ?` for an UPDATE, bound with values().
    static QString assignments();
    // "ID" and "ID2" for a card number; 0 is no card (both NULL). A number
    // longer than "ID2" holds leaves "ID2" empty rather than cut to another
    // card's number.
    static QVariantList values(quint64 card);
    // The "ID2" text of a card number (empty for none or one too long).
    static QVariant text(quint64 card);

    // What "ID" becomes when the personnel form is saved with `text` in "ID2"
    // while the stored "ID2" is `storedText`: nothing when the card text did
    // not change (the number read from a terminal stays), NULL when it was
    // cleared, else its number. Throws VeskError for a text that is not a
    // card number.
    static std::optional<QVariant> idForEditedText(const QString &storedText, const QString &text);

    // The stored "ID2" of a person (empty for a new one), read from the
    // persons table `persons`.
    static QString storedText(Database &db, const QString &persons, const QVariant &recordKey);
};
