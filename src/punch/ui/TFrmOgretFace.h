#pragma once

#include "punch/FaceDeviceOperations.h"
#include "punch/FaceTerminalCall.h"
#include "punch/ui/DeviceStepsWindow.h"

#include <memory>

// "FaceID Cihaz İşlemleri": deleting users, the log operations and setting
// the clocks of face terminals. The two teaching items are listed but
// start nothing.
class TFrmOgretFace : public DeviceStepsWindow
{
    Q_OBJECT
public:
    TFrmOgretFace(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                  QWidget *parent = nullptr);
    ~TFrmOgretFace() override;

    // For tests: the library call the run uses.
    void setCall(std::unique_ptr<FaceTerminalCall> call);

    static QList<Operation> operationItems();

protected:
    void work(Database &db, Role role, const QList<DeviceRow> &devices, const PersonChoice &persons,
              bool leaveCards) override;
    void cancelCurrentDevice() override;

private:
    std::unique_ptr<FaceTerminalCall> m_call;
    std::unique_ptr<FaceDeviceOperations> m_operations;
};
