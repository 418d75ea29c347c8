#pragma once

#include "punch/DeviceOperations.h"
#include "punch/LogTerminal.h"
#include "punch/ui/DeviceStepsWindow.h"

// "Cihaz İşlemleri": teaching cards, fingerprints and users to card and
// fingerprint and Visio terminals, deleting users, the log operations and
// setting the clocks.
class TFrmOgret : public DeviceStepsWindow
{
    Q_OBJECT
public:
    using TerminalFactory = DeviceOperations::TerminalFactory;
    TFrmOgret(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
              QWidget *parent = nullptr);
    ~TFrmOgret() override;

    // For tests: the drivers the run uses.
    void setTerminalFactory(TerminalFactory operations, std::function<std::unique_ptr<LogTerminal>(DeviceKind)> logs);

    static QList<Operation> operationItems();

protected:
    void work(Database &db, Role role, const QList<DeviceRow> &devices, const PersonChoice &persons,
              bool leaveCards) override;
    void cancelCurrentDevice() override { m_operations.cancelCurrentDevice(); }

private:
    DeviceOperations m_operations;
    std::function<std::unique_ptr<LogTerminal>(DeviceKind)> m_logTerminals;
};
