#include "common/VeskError.h"
#include "definitions/PersonCard.h"

#include <gtest/gtest.h>

namespace {

TEST(PersonCard, ACardNumberFillsBothFieldsAndATooLongOneLeavesTheTextEmpty)
{
    struct Case
    {
        quint64 card;
        QVariant id;
        QVariant text;
    };
    const Case cases[] = {
        {0, QVariant(), QVariant()},
        {500, QVariant(500.0), QVariant(QStringLiteral("500"))},
        {99999999, QVariant(99999999.0), QVariant(QStringLiteral("99999999"))},
        // Cut to eight characters it would name another card.
        {4294967295ULL, QVariant(4294967295.0), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.card);
        const QVariantList values = PersonCard::values(c.card);
        ASSERT_EQ(values.size(), 2);
        EXPECT_EQ(values[0].isNull(), c.id.isNull());
        EXPECT_EQ(values[0].toDouble(), c.id.toDouble());
        EXPECT_EQ(values[1].isNull(), c.text.isNull());
        EXPECT_EQ(values[1].toString(), c.text.toString());
    }
}

TEST(PersonCard, OnlyAnEditedCardTextChangesTheNumberTheTerminalsMatch)
{
    struct Case
    {
        const char *stored;
        const char *typed;
        bool changes;
        QVariant id; // when it changes
    };
    const Case cases[] = {
        {"", "", false, {}},          // a card taught on a terminal, surname edited
        {"500", "500", false, {}},
        {"500", " 500 ", false, {}},  // blanks are not an edit
        {"", "700", true, 700.0},     // typed on a new person or one without a card
        {"500", "701", true, 701.0},
        {"500", "", true, QVariant()}, // cleared: the terminals lose the card too
        {"500", "0", true, QVariant()},
        {"", "00012345", true, 12345.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.typed);
        const std::optional<QVariant> id =
            PersonCard::idForEditedText(QString::fromLatin1(c.stored), QString::fromLatin1(c.typed));
        ASSERT_EQ(id.has_value(), c.changes);
        if (c.changes) {
            EXPECT_EQ(id->isNull(), c.id.isNull());
            EXPECT_EQ(id->toDouble(), c.id.toDouble());
        }
    }
}

TEST(PersonCard, ATextTheTerminalsCannotReadIsRefusedWithWhatToType)
{
    for (const char *typed : {"A12", "12-4", "-5", "1.5"}) {
        SCOPED_TRACE(typed);
        try {
            PersonCard::idForEditedText(QStringLiteral("500"), QString::fromLatin1(typed));
            ADD_FAILURE() << "accepted";
        } catch (const VeskError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("yalnız rakam"))) << e.message().toStdString();
        }
    }
}

} // namespace
