#pragma once

#include <QDate>
#include <QString>

// A meal of a cafeteria ("Yemek"): served from the first to the last day,
// each day between the start and the end time.
struct MealWindow
{
    qint64 cafeteria = 0; // "YEMEKHANE": the device number
    int no = 0;           // "NO"
    QString name;         // "AD"
    QDate first;          // "BASTAR"
    QDate last;           // "BITTAR"
    int startSeconds = 0; // "BAS"
    int endSeconds = 0;   // "BIT"

    // Why the meal cannot be served as written; empty when it can.
    QString refusal() const;
    // Both are served at one moment: days and daily windows meet.
    bool overlaps(const MealWindow &other) const;
    // "1 Öğle (01.01.2024–31.12.2024, 11:30–13:30)"
    QString describe() const;
};
