#include "PunchTestData.h"

#include "punch/PunchTimeText.h"

#include <gtest/gtest.h>

using PunchTestData::at;

// The time text a collector journals and the moment it stores, from the
// fields a terminal reports; a day or time that does not exist gives no
// moment (the record then stays on the terminal).
TEST(PunchTimeText, FieldsGiveTheJournalTextAndTheMomentOrNothing)
{
    struct Case
    {
        int year, month, day, hour, minute;
        const char *text;
        const char *moment; // empty: no moment
    };
    const Case cases[] = {
        {2024, 3, 1, 8, 30, "01.03.2024 08:30:00", "01.03.2024 08:30:00"},
        {2024, 2, 29, 23, 59, "29.02.2024 23:59:00", "29.02.2024 23:59:00"},
        {1900, 1, 1, 0, 0, "01.01.1900 00:00:00", "01.01.1900 00:00:00"},
        {2023, 2, 29, 8, 0, "29.02.2023 08:00:00", ""},
        {2024, 13, 1, 8, 0, "01.13.2024 08:00:00", ""},
        {2024, 4, 0, 8, 0, "00.04.2024 08:00:00", ""},
        {1899, 12, 31, 8, 0, "31.12.1899 08:00:00", ""},
        {2024, 1, 1, 24, 0, "01.01.2024 24:00:00", ""},
        {2024, 1, 1, 8, 60, "01.01.2024 08:60:00", ""},
        {2024, 1, 1, -1, 5, "01.01.2024 -1:05:00", ""},
    };
    for (const Case &c : cases) {
        const PunchTimeText t = PunchTimeText::fromFields(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(t.text, QString::fromLatin1(c.text));
        const Moment expected = *c.moment ? at(QString::fromLatin1(c.moment)) : Moment();
        EXPECT_EQ(t.moment, expected) << c.text;
        EXPECT_EQ(t.moment,
                  PunchTimeText::fromPieces(t.text.left(2), t.text.mid(3, 2), t.text.mid(6, 4), t.text.mid(11)).moment)
            << "reading the text back differs: " << c.text;
    }
}
