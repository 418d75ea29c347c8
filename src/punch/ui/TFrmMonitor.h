#pragma once

#include "punch/DeviceRow.h"
#include "punch/OnlineTerminalHub.h"

#include <QWidget>

#include <memory>

class Clock;
class Database;
class MonitorLogModel;
class MonitorLogReader;
class OnlineControl;
class Prompter;
class QLabel;
class QPlainTextEdit;
class QTableView;
struct PassDecision;
struct ProgramSettings;

// "Geçiş Monitorü": keeps the on-line terminals connected through the
// cafeteria and on-line control and lists the month's passes as they are
// decided, newest last, with the person's photograph. Closing it only
// hides it: the control goes on until the program ends.
class TFrmMonitor : public QWidget
{
    Q_OBJECT
public:
    // The window keeps its own connection: it outlives the main window's
    // when the data folder changes.
    TFrmMonitor(const ProgramSettings &settings, Prompter &prompter, const Clock &clock, QList<DeviceRow> devices,
                PassTerminalFactory factory = standardTerminals(), QWidget *parent = nullptr);
    ~TFrmMonitor() override;

    // The monitor of the on-line devices, or nullptr when there are none
    // (the window is then never shown).
    static TFrmMonitor *createIfOnline(Database &db, const ProgramSettings &settings, Prompter &prompter,
                                       const Clock &clock, QWidget *parent = nullptr);
    static PassTerminalFactory standardTerminals();
    static QString baseCaption();

    // Its place in a frame of the given size: the full width, the bottom
    // edge 30 pixels above the frame's bottom.
    static QRect placement(const QSize &frame, int height);

    bool isControlRunning() const;
    const QList<DeviceRow> &devices() const { return m_devices; }
    QTableView *grid() const { return m_grid; }
    QLabel *photo() const { return m_photo; }
    MonitorLogModel *model() const { return m_model; }
    // Connections lost and back, unreachable terminals, failures; newest last.
    QPlainTextEdit *connectionLog() const { return m_log; }
    // How often the device list is read for terminals switched on-line or off.
    static constexpr int DeviceTableIntervalMs = 5000;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void firstShow();
    void refresh();
    void deviceConnected(qint64 device);
    void deviceDisconnected(qint64 device);
    void addLogLine(const QString &text);
    void updateCaption();
    void showPhoto();

    const ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    QList<DeviceRow> m_devices;
    PassTerminalFactory m_factory;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<MonitorLogReader> m_reader;
    std::unique_ptr<OnlineControl> m_control;
    MonitorLogModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_photo = nullptr;
    QPlainTextEdit *m_log = nullptr;
    bool m_shown = false;
    // The caption's entries in the order the terminals first connected.
    struct CaptionEntry
    {
        qint64 device = 0;
        bool up = true;
        QString downSince; // hh:nn:ss
    };
    QList<CaptionEntry> m_caption;
};
