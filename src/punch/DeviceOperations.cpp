#include "punch/DeviceOperations.h"

#include "common/Clock.h"
#include "common/Progress.h"
#include "common/TurkishLocale.h"
#include "punch/ConnectFailureText.h"
#include "punch/MessageLog.h"
#include "punch/TemplateText.h"
#include "punch/TerminalPersonQuery.h"
#include "punch/VisioOperationTerminal.h"
#include "punch/ZkOperationTerminal.h"

namespace {
// Our own code for a template or password refused before the terminal was asked.
constexpr int BadData = -4;

bool isTeaching(DeviceOperation op)
{
    return op == DeviceOperation::TeachCards || op == DeviceOperation::TeachCardsAndFingers;
}

QString teachHeading(DeviceOperation op)
{
    return op == DeviceOperation::TeachCards ? QStringLiteral("     Kartlar Öğretiliyor... (ESC) İptal")
                                             : QStringLiteral("     Kart ve Parmakizleri Öğretiliyor... (ESC) İptal");
}

QString teachDone(DeviceOperation op)
{
    return op == DeviceOperation::TeachCards ? QStringLiteral("     Kart Öğretme tamamlandı...")
                                             : QStringLiteral("     Kart ve Parmakizi Öğretme tamamlandı...");
}
} // namespace

DeviceOperations::DeviceOperations(const Clock &clock, TerminalFactory factory, MessageLog &log, Progress *progress)
    : m_clock(clock)
    , m_factory(std::move(factory))
    , m_log(log)
    , m_progress(progress)
{
}

std::unique_ptr<OperationTerminal> DeviceOperations::realTerminal(DeviceKind kind)
{
    if (kind == DeviceKind::Visio)
        return std::make_unique<VisioOperationTerminal>();
    return std::make_unique<ZkOperationTerminal>();
}

void DeviceOperations::run(Database &db, DeviceOperation operation, const QList<DeviceRow> &devices,
                           const PersonChoice &persons, bool teachLeaveCardsToo)
{
    TerminalPersonQuery query(db);
    m_all = persons.all;
    m_persons.clear();
    if (operation != DeviceOperation::SetClock) {
        if (persons.all) {
            for (const TerminalPerson &p : query.all())
                m_persons.append({p.no, p});
        } else {
            for (qint64 no : persons.selected)
                m_persons.append({no, query.byNumber(no)});
        }
    }
    m_leaveCards = isTeaching(operation) && teachLeaveCardsToo ? query.leaveCards() : QList<LeaveCard>();

    for (const DeviceRow &device : devices) {
        m_cancelDevice.store(false);
        const DeviceKind kind = device.kind() == DeviceKind::Visio ? DeviceKind::Visio : DeviceKind::Standart;
        // These two speak to users of card and fingerprint terminals only; a
        // Visio terminal would never answer them.
        if (kind == DeviceKind::Visio
            && (operation == DeviceOperation::TeachUsers || operation == DeviceOperation::DeleteUsers)) {
            m_log.add(QStringLiteral("      Hata: Bu işlem Visio cihazlarda yapılamaz [ ") + device.isim
                      + QStringLiteral(" ]"));
            continue;
        }
        std::unique_ptr<OperationTerminal> terminal = m_factory(kind);
        if (!terminal || !connect(*terminal, device))
            continue;
        switch (operation) {
        case DeviceOperation::TeachCards:
        case DeviceOperation::TeachCardsAndFingers:
            if (kind == DeviceKind::Visio)
                teachVisio(*terminal, operation);
            else
                teachZk(*terminal, operation, teachLeaveCardsToo);
            break;
        case DeviceOperation::TeachUsers:
            teachUsers(*terminal);
            break;
        case DeviceOperation::DeleteUsers:
            deleteUsers(*terminal);
            break;
        case DeviceOperation::SetClock:
            setClock(*terminal, kind);
            break;
        }
    }
}

bool DeviceOperations::connect(OperationTerminal &terminal, const DeviceRow &device)
{
    const bool visio = device.kind() == DeviceKind::Visio;
    if (!visio && !device.isEthernet() && !device.isSerial())
        return false;
    m_log.add(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ] ' ")
              + (visio ? device.ip : device.addressText()) + QStringLiteral(" '"));
    // Escape while the terminal is being reached gives the wait up at once.
    terminal.setStopCheck([this] { return m_cancelDevice.load(); });
    const bool connected = terminal.connectDevice(device);
    terminal.setStopCheck({});
    if (!connected) {
        if (takeCancel())
            return false;
        m_log.add(QStringLiteral("       Hata (%1) ").arg(terminal.lastError())
                  + connectFailureText(device, terminal.lastError()));
        return false;
    }
    if (!visio)
        m_log.add(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
    return true;
}

bool DeviceOperations::takeCancel()
{
    if (!m_cancelDevice.exchange(false))
        return false;
    m_log.add(QStringLiteral("     İşlem İptal edildi."));
    return true;
}

void DeviceOperations::setPercent(qint64 done, qint64 total)
{
    if (m_progress && total > 0)
        m_progress->setPercent(int(done * 100 / total));
}

bool DeviceOperations::forEachPerson(const std::function<void(const TerminalPerson &)> &work)
{
    for (qsizetype i = 0; i < m_persons.size(); ++i) {
        if (takeCancel())
            return false;
        const auto &[no, person] = m_persons[i];
        if (!person) {
            m_log.add(QStringLiteral("      Hata: %1 numaralı personel bulunamadı").arg(no));
            m_log.add(QString());
        } else {
            m_log.replaceLast(QStringLiteral("        %1 ").arg(person->no) + person->fullName());
            work(*person);
        }
        setPercent(i + 1, m_persons.size());
    }
    return true;
}

void DeviceOperations::personError(const TerminalPerson &person, int code, const QString &suffix)
{
    m_log.add(QStringLiteral("      Hata(%1)      ").arg(code) + person.fullName() + suffix);
    m_log.add(QString());
}

void DeviceOperations::teachZk(OperationTerminal &terminal, DeviceOperation operation, bool leaveCards)
{
    const bool fingers = operation == DeviceOperation::TeachCardsAndFingers;
    m_log.add(teachHeading(operation));
    m_log.add(QString());
    bool timeZones = true;
    const bool completed = forEachPerson([&](const TerminalPerson &p) {
        if (fingers)
            terminal.deleteUser(p.no);
        OperationTerminal::User user{p.no, TurkishLocale::toUpper(p.kisaad), p.sifre, quint64(qMax<qint64>(0, p.card)),
                                     p.aktif, !fingers};
        if (!terminal.setUser(user)) {
            personError(p, terminal.lastError());
            return;
        }
        // A terminal without time zones refuses them for everyone; asking
        // again for each person only costs time.
        if (timeZones && !terminal.setUserTimeZones(p.no))
            timeZones = false;
        if (!fingers)
            return;
        for (int n = 1; n <= 10; ++n) {
            if (!p.hasFinger[n - 1])
                continue;
            const QString suffix = QStringLiteral("  %1.Parmakizi Öğretilemedi").arg(n);
            const std::optional<QByteArray> bytes = TemplateText::hexToBuffer(p.finger[n - 1]);
            if (!bytes)
                personError(p, BadData, suffix);
            else if (!terminal.setTemplate(p.no, n - 1, *bytes))
                personError(p, terminal.lastError(), suffix);
        }
    });
    if (completed) {
        m_log.add(teachDone(operation));
        if (leaveCards && !m_leaveCards.isEmpty())
            teachLeaveCards(terminal, operation);
    }
    terminal.disconnectDevice();
}

void DeviceOperations::teachLeaveCards(OperationTerminal &terminal, DeviceOperation operation)
{
    m_log.add(QStringLiteral("  İzin Geçiş Kartları Öğretiliyor... (ESC) İptal"));
    m_log.add(QString());
    for (const LeaveCard &c : std::as_const(m_leaveCards)) {
        if (operation == DeviceOperation::TeachCardsAndFingers)
            terminal.deleteUser(c.cihazKartNo);
        if (takeCancel())
            return;
        m_log.replaceLast(QStringLiteral("        %1 ").arg(c.cihazKartNo) + c.ad);
        OperationTerminal::User user{c.cihazKartNo, TurkishLocale::toUpper(c.kisaad), QString(), quint64(c.idd), true,
                                     operation == DeviceOperation::TeachCards};
        if (!terminal.setUser(user)) {
            m_log.add(QStringLiteral("      Hata(%1)      ").arg(terminal.lastError()) + c.ad);
            m_log.add(QString());
        }
    }
    m_log.add(QStringLiteral("     İzin Geçiş Kartı Öğretme tamamlandı..."));
}

void DeviceOperations::teachVisio(OperationTerminal &terminal, DeviceOperation operation)
{
    terminal.enableDevice(false);
    m_log.add(teachHeading(operation));
    m_log.add(QString());
    const int firstBackup = operation == DeviceOperation::TeachCards ? 10 : 0;
    const bool completed =
        forEachPerson([&](const TerminalPerson &p) { teachVisioPerson(terminal, p, firstBackup); });
    if (completed)
        m_log.add(teachDone(operation));
    terminal.enableDevice(true);
    terminal.disconnectDevice();
}

void DeviceOperations::teachVisioPerson(OperationTerminal &terminal, const TerminalPerson &p, int firstBackup)
{
    for (int backup = firstBackup; backup <= 11; ++backup) {
        if (backup <= 9) {
            if (!p.hasFinger[backup])
                continue;
            const QString suffix = QStringLiteral("  %1.Parmakizi Öğretilemedi").arg(backup + 1);
            const std::optional<QList<qint32>> values = TemplateText::linesToValues(p.finger[backup]);
            if (!values)
                personError(p, BadData, suffix);
            else if (!terminal.setEnrollData(p.no, backup, *values, 0))
                personError(p, terminal.lastError(), suffix);
        } else if (backup == 10) {
            if (p.sifre.isEmpty())
                continue;
            bool numeric = false;
            const qint64 password = p.sifre.trimmed().toLongLong(&numeric);
            // The terminal keeps digits only; teaching 0 would open the user
            // to anyone typing 0.
            if (!numeric || password < 0)
                personError(p, BadData, QStringLiteral("  Şifre yalnız rakam olmalı"));
            else if (!terminal.setEnrollData(p.no, backup, {}, password))
                personError(p, terminal.lastError());
        } else if (p.card != 0 && !terminal.setEnrollData(p.no, backup, {}, p.card)) {
            personError(p, terminal.lastError());
        }
    }
}

void DeviceOperations::teachUsers(OperationTerminal &terminal)
{
    m_log.add(QStringLiteral("     Kullanıcı Bilgileri Öğretiliyor... (ESC) İptal"));
    m_log.add(QString());
    const bool completed = forEachPerson([&](const TerminalPerson &p) {
        OperationTerminal::User user{p.no, TurkishLocale::toUpper(p.kisaad), p.sifre, quint64(qMax<qint64>(0, p.card)),
                                     p.aktif, false};
        if (!terminal.setUser(user))
            personError(p, terminal.lastError());
    });
    if (completed)
        m_log.add(QStringLiteral("     Kullanıcı Öğretme tamamlandı..."));
    terminal.disconnectDevice();
}

void DeviceOperations::deleteUsers(OperationTerminal &terminal)
{
    m_log.add(QStringLiteral("     Kullanıcılar Siliniyor..."));
    bool completed = true;
    if (!m_all) {
        m_log.add(QString());
        completed = forEachPerson([&](const TerminalPerson &p) {
            for (int finger = 0; finger <= 9; ++finger)
                terminal.deleteTemplate(p.no, finger);
            if (!terminal.deleteUser(p.no) && terminal.lastError() != OperationTerminal::NothingToDelete)
                personError(p, terminal.lastError());
        });
    } else {
        QList<qint64> numbers;
        if (!terminal.userNumbers(numbers))
            numbers.clear();
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            if (takeCancel()) {
                completed = false;
                break;
            }
            if (!terminal.deleteUser(numbers[i]) && terminal.lastError() != OperationTerminal::NothingToDelete)
                m_log.add(QStringLiteral("      Hata(%1)      ").arg(terminal.lastError()));
            setPercent(i + 1, numbers.size());
        }
    }
    if (completed)
        m_log.add(QStringLiteral("     Silme işlemi tamamlandı..."));
    terminal.disconnectDevice();
}

void DeviceOperations::setClock(OperationTerminal &terminal, DeviceKind kind)
{
    if (kind == DeviceKind::Visio)
        terminal.enableDevice(false);
    if (terminal.setDeviceTime(m_clock.now().toDateTime()))
        m_log.add(QStringLiteral("     Zaman Bilgisi Öğretildi..."));
    else
        m_log.add(QStringLiteral("     Hata : (%1)").arg(terminal.lastError()));
    if (kind == DeviceKind::Visio)
        terminal.enableDevice(true);
    terminal.disconnectDevice();
}
