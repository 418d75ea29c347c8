#include "punch/ui/TFrmOgret.h"

#include "punch/LogDownload.h"
#include "punch/LogTerminalDrivers.h"
#include "settings/ProgramSettings.h"

TFrmOgret::TFrmOgret(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, QWidget *parent)
    : DeviceStepsWindow(db, settings, prompter, clock, QStringLiteral("Cihaz İşlemleri"), operationItems(),
                        DeviceSelection::Operations, parent)
    , m_operations(clock, &DeviceOperations::realTerminal, log(), &progress())
    , m_logTerminals(&makeLogTerminal)
{
    setObjectName(QStringLiteral("TFrmOgret"));
}

TFrmOgret::~TFrmOgret()
{
    stopAndWait();
}

void TFrmOgret::setTerminalFactory(TerminalFactory operations,
                                   std::function<std::unique_ptr<LogTerminal>(DeviceKind)> logs)
{
    m_operations.setTerminalFactory(std::move(operations));
    m_logTerminals = std::move(logs);
}

QList<DeviceStepsWindow::Operation> TFrmOgret::operationItems()
{
    return {{QStringLiteral("Kart öğret"), Role::TeachCards},
            {QStringLiteral("Kart ve Parmakizi Öğret"), Role::TeachCardsAndFingers},
            {QString(), Role::Separator},
            {QStringLiteral("Kullanıcı Öğret"), Role::TeachUsers},
            {QStringLiteral("Kullanıcı Sil"), Role::DeleteUsers},
            {QString(), Role::Separator},
            {QStringLiteral("Kayıtları Aktar"), Role::Download},
            {QStringLiteral("Kayıtları Aktar ve Sil"), Role::DownloadAndErase},
            {QStringLiteral("Kayıtları SİL"), Role::Erase},
            {QString(), Role::Separator},
            {QStringLiteral("Zaman Öğret"), Role::SetClock}};
}

void TFrmOgret::work(Database &db, Role role, const QList<DeviceRow> &devices, const PersonChoice &persons,
                     bool leaveCards)
{
    if (const std::optional<LogOperation> op = logOperationOf(role)) {
        LogDownload download(settings().folder, db, clock(), m_logTerminals, log(), &progress());
        download.run(*op, devices);
        return;
    }
    if (const std::optional<DeviceOperation> op = deviceOperationOf(role))
        m_operations.run(db, *op, devices, persons, leaveCards);
}
