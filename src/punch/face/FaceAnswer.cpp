#include "punch/face/FaceAnswer.h"

#include "punch/face/FaceCommand.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype TestedLength = 100;

// The digits at the start of `text` as a number; 0 when there are none.
qint64 leadingInteger(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && n < 18 && text[n].isDigit() && text[n].unicode() < 128)
        ++n;
    return n == 0 ? 0 : text.first(n).toLongLong();
}

// The rest of `text` after the first `marker`; nothing when it is absent.
std::optional<QString> after(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    return text.mid(at + marker.size());
}

} // namespace

namespace FaceAnswer {

bool isSuccess(const QString &answer)
{
    return answer.left(TestedLength).contains(QStringLiteral("success"));
}

QString errorText(const QString &answer)
{
    return answer.left(TestedLength);
}

QStringList recordLines(const QString &answer)
{
    const qsizetype start = answer.indexOf(QStringLiteral("time"));
    if (start < 0)
        return {};
    QStringList lines = answer.mid(start).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (lines.size() < 2)
        return {};
    lines.removeLast();
    return lines;
}

std::optional<TerminalLogRecord> parseRecordLine(const QString &line)
{
    TerminalLogRecord r;
    bool ok = false;
    r.year = line.mid(6, 4).toInt(&ok);
    if (!ok)
        r.year = 2000;
    auto rest = after(line, QStringLiteral("-"));
    if (!rest)
        return std::nullopt;
    r.month = int(leadingInteger(*rest));
    rest = after(*rest, QStringLiteral("-"));
    if (!rest)
        return std::nullopt;
    r.day = int(leadingInteger(*rest));
    rest = after(*rest, QStringLiteral(" "));
    if (!rest)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    r.hour = rest->mid(0, 2).toInt(&hourOk);
    r.minute = rest->mid(3, 2).toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return std::nullopt;
    rest = after(*rest, QStringLiteral("id=\""));
    if (!rest)
        return std::nullopt;
    r.enrolment = leadingInteger(*rest);
    r.verifyMode = 15; // face
    return r;
}

bool mayBegin(QByteArrayView received)
{
    static constexpr QByteArrayView Opening("Return(");
    qsizetype at = 0;
    while (at < received.size() && (received[at] == ' ' || received[at] == '\t' || received[at] == '\r'
                                    || received[at] == '\n'))
        ++at;
    if (at > 8)
        return false;
    const QByteArrayView start = received.sliced(at).first(std::min(received.size() - at, Opening.size()));
    return Opening.startsWith(start);
}

QString failure(const QString &reason)
{
    QString text = reason;
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    // Whatever the reason says, this answer must not pass the success test.
    text.replace(QStringLiteral("success"), QStringLiteral("Success"));
    return QStringLiteral("Return(result=\"fail\" errmsg=\"") + text + QStringLiteral("\")");
}

QList<TerminalUserData> employees(const QString &answer)
{
    QList<TerminalUserData> users;
    const QStringList lines = answer.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        bool ok = false;
        const qint64 id = FaceCommand::argument(line, QStringLiteral("id")).toLongLong(&ok);
        if (!ok || id <= 0)
            continue;
        TerminalUserData u;
        u.enrolment = id;
        u.name = FaceCommand::argument(line, QStringLiteral("name"));
        u.card = FaceCommand::argument(line, QStringLiteral("card_num")).toULongLong(&ok);
        if (!ok)
            u.card = 0;
        u.face = FaceCommand::argument(line, QStringLiteral("face_data")) == QLatin1String("1");
        users.append(u);
    }
    return users;
}

} // namespace FaceAnswer
