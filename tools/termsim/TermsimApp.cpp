#include "TermsimApp.h"

#include "FaceSimServer.h"
#include "SimDataFiles.h"
#include "SimTerminal.h"
#include "VisioSimServer.h"
#include "ZkSimServer.h"

#include <QJsonArray>
#include <QThread>
#include <QJsonDocument>
#include <QJsonObject>

// A ZK terminal runs on a thread of its own, as a real one has its own
// processor: many terminals answering at once do not queue behind each
// other. Control commands for it run on that thread too.
struct TermsimApp::Terminal
{
    std::unique_ptr<SimTerminal> state;
    std::unique_ptr<ZkSimServer> zk;
    std::unique_ptr<FaceSimServer> face;
    std::unique_ptr<VisioSimServer> visio;
    std::unique_ptr<QThread> thread;

    ~Terminal()
    {
        if (!thread)
            return;
        // The server goes on its own thread, before the state it uses.
        zk.release()->deleteLater();
        thread->quit();
        thread->wait();
    }
};

namespace {

QString ok()
{
    return QStringLiteral("ok");
}

QString error(const QString &text)
{
    return QStringLiteral("error ") + text;
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

const char *const kHelp =
    "commands: list | state PORT | punch PORT ENROLMENT [VERIFY [INOUT [YYYY-MM-DD HH:MM:SS]]] | "
    "verify PORT ENROLMENT|-1 | card PORT NUMBER | finger PORT | enroll-result PORT CODE | "
    "format PORT tft|bw|bw8 | silent PORT on|off | power PORT off|on | drop PORT COUNT | inject PORT HEX | forget PORT | "
    "quit";

} // namespace

TermsimApp::TermsimApp(QObject *parent)
    : QObject(parent)
{
}

TermsimApp::~TermsimApp() = default;

QString TermsimApp::start(const TermsimOptions &options, QStringList &readyLines)
{
    for (const TerminalSpec &entry : options.terminals) {
        auto t = std::make_unique<Terminal>();
        t->state = std::make_unique<SimTerminal>(entry.family, entry.port);
        if (!entry.usersFile.isEmpty()) {
            if (const QString e = SimDataFiles::loadUsers(entry.usersFile, *t->state); !e.isEmpty())
                return e;
        }
        if (!entry.logFile.isEmpty()) {
            if (const QString e = SimDataFiles::loadLog(entry.logFile, *t->state); !e.isEmpty())
                return e;
        }
        QString listenError;
        quint16 port = 0;
        if (entry.family == QStringLiteral("zk")) {
            t->zk = std::make_unique<ZkSimServer>(*t->state, entry.commKey);
            t->zk->device().setFormat(*ZkSimTables::formatFromName(entry.format));
            listenError = t->zk->listen(options.listenAddress, entry.port);
            port = t->zk->port();
        } else if (entry.family == QStringLiteral("face")) {
            t->face = std::make_unique<FaceSimServer>(*t->state);
            listenError = t->face->listen(options.listenAddress, entry.port);
            port = t->face->port();
        } else {
            t->visio = std::make_unique<VisioSimServer>(*t->state, entry.machineNumber);
            listenError = t->visio->listen(options.listenAddress, entry.port);
            port = t->visio->port();
        }
        if (!listenError.isEmpty())
            return QStringLiteral("%1 terminal on port %2: %3").arg(entry.family).arg(entry.port).arg(listenError);
        t->state->setPort(port);
        if (t->zk) {
            t->thread = std::make_unique<QThread>();
            t->zk->moveToThread(t->thread.get());
            t->zk->device().moveToThread(t->thread.get());
            t->thread->start();
        }
        readyLines.append(QStringLiteral("%1 %2:%3").arg(entry.family, options.listenAddress.toString()).arg(port));
        m_terminals.push_back(std::move(t));
    }
    return {};
}

TermsimApp::Terminal *TermsimApp::find(const QString &portText)
{
    bool isNumber = false;
    const uint port = portText.toUInt(&isNumber);
    for (auto &t : m_terminals) {
        if (isNumber && t->state->port() == port)
            return t.get();
    }
    return nullptr;
}

QString TermsimApp::command(const QString &line)
{
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return error(QStringLiteral("empty command"));
    const QString &verb = w[0];
    if (verb == QStringLiteral("help"))
        return QString::fromLatin1(kHelp);
    if (verb == QStringLiteral("quit")) {
        emit quitRequested();
        return ok();
    }
    if (verb == QStringLiteral("list")) {
        QJsonArray list;
        for (auto &t : m_terminals)
            list.append(QJsonObject{{QStringLiteral("family"), t->state->family()}, {QStringLiteral("port"), int(t->state->port())}});
        return json(QJsonObject{{QStringLiteral("terminals"), list}});
    }
    Terminal *t = find(w.value(1));
    if (!t)
        return error(QStringLiteral("no terminal on port %1").arg(w.value(1)));
    if (!t->thread)
        return terminalCommand(*t, w);
    QString answer;
    QMetaObject::invokeMethod(t->zk.get(), [&] { answer = terminalCommand(*t, w); }, Qt::BlockingQueuedConnection);
    return answer;
}

QString TermsimApp::terminalCommand(Terminal &terminal, const QStringList &w)
{
    Terminal *t = &terminal;
    const QString &verb = w[0];
    SimTerminal &state = *t->state;

    if (verb == QStringLiteral("state")) {
        QJsonObject o = state.state();
        if (t->zk)
            o.insert(QStringLiteral("sessions"), int(t->zk->device().peers().size()));
        return json(o);
    }
    if (verb == QStringLiteral("forget")) {
        state.forgetRecordings();
        return ok();
    }
    if (verb == QStringLiteral("silent") && w.size() == 3) {
        const bool on = w[2] == QStringLiteral("on");
        if (t->zk)
            t->zk->device().setSilent(on);
        if (t->face)
            t->face->setSilent(on);
        if (t->visio)
            t->visio->setSilent(on);
        return ok();
    }
    if (verb == QStringLiteral("punch") && w.size() >= 3) {
        bool enrolmentOk = false;
        SimPunch p;
        p.enrolment = w[2].toLongLong(&enrolmentOk);
        p.verifyMode = w.size() > 3 ? w[3].toInt() : 1;
        p.inOutMode = w.size() > 4 ? w[4].toInt() : 0;
        if (w.size() > 6)
            p.time = QDateTime::fromString(w[5] + QLatin1Char(' ') + w[6], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!enrolmentOk || (w.size() > 5 && !p.time.isValid()))
            return error(QStringLiteral("punch PORT ENROLMENT [VERIFY [INOUT [YYYY-MM-DD HH:MM:SS]]]"));
        if (t->zk)
            t->zk->device().punch(p.enrolment, p.verifyMode, p.inOutMode, p.time);
        else
            state.appendPunch(SimPunch{p.enrolment, p.time.isValid() ? p.time : state.now(), p.verifyMode,
                                       p.inOutMode, 0});
        return ok();
    }
    if (!t->zk)
        return error(QStringLiteral("%1 is not a command of a %2 terminal").arg(verb, state.family()));
    ZkSimDevice &zk = t->zk->device();
    bool numberOk = false;
    if (verb == QStringLiteral("verify") && w.size() == 3) {
        const qint64 enrolment = w[2].toLongLong(&numberOk);
        if (!numberOk || !zk.verify(enrolment))
            return error(QStringLiteral("no user %1").arg(w[2]));
        return ok();
    }
    if (verb == QStringLiteral("card") && w.size() == 3) {
        const uint card = w[2].toUInt(&numberOk);
        if (!numberOk)
            return error(QStringLiteral("card must be a number"));
        zk.card(card);
        return ok();
    }
    if (verb == QStringLiteral("finger") && w.size() == 2) {
        zk.fingerTouch();
        return ok();
    }
    if (verb == QStringLiteral("enroll-result") && w.size() == 3) {
        const int result = w[2].toInt(&numberOk);
        if (!numberOk)
            return error(QStringLiteral("result must be a number"));
        zk.setNextEnrollResult(result);
        return ok();
    }
    if (verb == QStringLiteral("format") && w.size() == 3) {
        const auto format = ZkSimTables::formatFromName(w[2]);
        if (!format)
            return error(QStringLiteral("format is tft, bw or bw8"));
        zk.setFormat(*format);
        return ok();
    }
    if (verb == QStringLiteral("power") && w.size() == 3 && (w[2] == QStringLiteral("off") || w[2] == QStringLiteral("on"))) {
        if (w[2] == QStringLiteral("off")) {
            t->zk->powerOff();
            return ok();
        }
        const QString e = t->zk->powerOn();
        return e.isEmpty() ? ok() : error(e);
    }
    if (verb == QStringLiteral("drop") && w.size() == 3) {
        zk.dropReplies(w[2].toInt());
        return ok();
    }
    if (verb == QStringLiteral("inject") && w.size() == 3) {
        const QByteArray bytes = QByteArray::fromHex(w[2].toLatin1());
        if (bytes.isEmpty())
            return error(QStringLiteral("inject PORT HEX"));
        t->zk->inject(bytes);
        return ok();
    }
    return error(QStringLiteral("unknown command; ") + QString::fromLatin1(kHelp));
}
