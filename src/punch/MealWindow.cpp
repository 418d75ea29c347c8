#include "punch/MealWindow.h"

#include <QTime>

namespace {
QString clockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm"));
}
QString day(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}
} // namespace

QString MealWindow::refusal() const
{
    if (no <= 0)
        return QStringLiteral("Yemek numarası 1 veya daha büyük olmalı.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("\"Yemek Adı\" alanı boş bırakılamaz.");
    if (!first.isValid() || !last.isValid())
        return QStringLiteral("Yemeğin ilk ve son günü yazılmalı.");
    if (last < first)
        return QStringLiteral("Yemeğin son günü (%1) ilk gününden (%2) önce olamaz.").arg(day(last), day(first));
    // A window past midnight never fits a pass of one day.
    if (endSeconds <= startSeconds)
        return QStringLiteral("Yemeğin bitiş saati (%1) başlangıç saatinden (%2) sonra olmalı; gece yarısını "
                              "geçen bir yemek iki yemek olarak tanımlanır.")
            .arg(clockText(endSeconds), clockText(startSeconds));
    return {};
}

bool MealWindow::overlaps(const MealWindow &other) const
{
    const bool days = first <= other.last && other.first <= last;
    // Windows that only touch (11:30–13:30 and 13:30–15:00) follow each other.
    const bool hours = startSeconds < other.endSeconds && other.startSeconds < endSeconds;
    return cafeteria == other.cafeteria && days && hours;
}

QString MealWindow::describe() const
{
    return QStringLiteral("%1 %2 (%3–%4, %5–%6)")
        .arg(no)
        .arg(name.trimmed(), day(first), day(last), clockText(startSeconds), clockText(endSeconds));
}
