#include "punch/ui/TFrmOgretFace.h"

#include "punch/FaceLogDownload.h"
#include "punch/HwDevCommCall.h"
#include "settings/ProgramSettings.h"

TFrmOgretFace::TFrmOgretFace(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                             QWidget *parent)
    : DeviceStepsWindow(db, settings, prompter, clock, QStringLiteral("FaceID Cihaz İşlemleri"), operationItems(),
                        DeviceSelection::FaceId, parent)
{
    setObjectName(QStringLiteral("TFrmOgretFace"));
    setCall(std::make_unique<HwDevCommCall>());
}

void TFrmOgretFace::setCall(std::unique_ptr<FaceTerminalCall> call)
{
    m_call = std::move(call);
    m_operations = std::make_unique<FaceDeviceOperations>(clock(), *m_call, log(), &progress());
}

TFrmOgretFace::~TFrmOgretFace()
{
    stopAndWait();
}

QList<DeviceStepsWindow::Operation> TFrmOgretFace::operationItems()
{
    // Face terminals take no cards or faces from us: the two teaching items
    // stay in the list but never enable "Başlat".
    return {{QStringLiteral("Kart öğret"), Role::TeachCards, false},
            {QStringLiteral("Kart ve Yüz Bilgisi Öğret"), Role::TeachCardsAndFingers, false},
            {QString(), Role::Separator},
            {QStringLiteral("Kullanıcı Sil"), Role::DeleteUsers},
            {QString(), Role::Separator},
            {QStringLiteral("Kayıtları Aktar"), Role::Download},
            {QStringLiteral("Kayıtları Aktar ve Sil"), Role::DownloadAndErase},
            {QStringLiteral("Kayıtları SİL"), Role::Erase},
            {QString(), Role::Separator},
            {QStringLiteral("Zaman Öğret"), Role::SetClock}};
}

void TFrmOgretFace::cancelCurrentDevice()
{
    if (m_operations)
        m_operations->cancelCurrentDevice();
}

void TFrmOgretFace::work(Database &db, Role role, const QList<DeviceRow> &devices, const PersonChoice &persons,
                         bool)
{
    if (const std::optional<LogOperation> op = logOperationOf(role)) {
        FaceLogDownload download(settings().folder, db, clock(), *m_call, log(), &progress());
        download.run(*op, devices);
        return;
    }
    const std::optional<DeviceOperation> op = deviceOperationOf(role);
    if (op == DeviceOperation::DeleteUsers || op == DeviceOperation::SetClock)
        m_operations->run(*op, devices, persons);
}
