#include "punch/ui/TFrmMonitor.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "punch/MonitorLogReader.h"
#include "punch/OnlineControl.h"
#include "punch/ZkPassTerminal.h"
#include "punch/ui/MonitorLogModel.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

TFrmMonitor::TFrmMonitor(const ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                         QList<DeviceRow> devices, PassTerminalFactory factory, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_devices(std::move(devices))
    , m_factory(std::move(factory))
{
    setObjectName(QStringLiteral("TFrmMonitor"));
    setWindowTitle(baseCaption());

    m_model = new MonitorLogModel(m_devices, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    const int widths[MonitorLogModel::ColumnCount] = {40, 150, 110, 110, 150, 110, 130, 240, 50};
    for (int c = 0; c < MonitorLogModel::ColumnCount; ++c)
        m_grid->setColumnWidth(c, widths[c]);

    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("Image1"));
    m_photo->setFixedSize(150, 180);
    m_photo->setFrameShape(QFrame::StyledPanel);
    m_photo->setAlignment(Qt::AlignCenter);

    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("ConnectionLog"));
    m_log->setReadOnly(true);
    m_log->setMaximumBlockCount(500);
    m_log->setFixedHeight(m_log->fontMetrics().height() * 3 + 10);

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_grid, 1);
    left->addWidget(m_log);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(left, 1);
    layout->addWidget(m_photo, 0, Qt::AlignTop);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFrmMonitor::showPhoto);
}

TFrmMonitor::~TFrmMonitor() = default;

TFrmMonitor *TFrmMonitor::createIfOnline(Database &db, const ProgramSettings &settings, Prompter &prompter,
                                         const Clock &clock, QWidget *parent)
{
    QList<DeviceRow> devices = loadDeviceRows(db, DeviceSelection::Online);
    if (devices.isEmpty())
        return nullptr;
    return new TFrmMonitor(settings, prompter, clock, std::move(devices), standardTerminals(), parent);
}

PassTerminalFactory TFrmMonitor::standardTerminals()
{
    // Serial terminals cannot report passes live.
    return [](const DeviceRow &device) -> std::unique_ptr<PassTerminal> {
        if (device.isSerial())
            return nullptr;
        return std::make_unique<ZkPassTerminal>();
    };
}

QString TFrmMonitor::baseCaption()
{
    return QStringLiteral("Geçiş Monitorü");
}

QRect TFrmMonitor::placement(const QSize &frame, int height)
{
    const int h = std::min(height, std::max(0, frame.height() - 30));
    return QRect(0, frame.height() - 30 - h, frame.width(), h);
}

bool TFrmMonitor::isControlRunning() const
{
    return m_control && m_control->isRunning();
}

void TFrmMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void TFrmMonitor::firstShow()
{
    if (QWidget *frame = parentWidget(); frame && frame->inherits("QMdiSubWindow") && frame->parentWidget())
        frame->setGeometry(placement(frame->parentWidget()->size(), 260));
    try {
        m_db = std::make_unique<Database>(m_settings.dataFile(), m_settings.rootFile());
        m_reader = std::make_unique<MonitorLogReader>(*m_db, m_settings.tableNames);
        refresh();
        m_control = std::make_unique<OnlineControl>(m_settings.folder, m_settings.dataFile(), m_settings.rootFile(),
                                                    m_settings.tableNames, m_clock, m_factory);
        connect(m_control.get(), &OnlineControl::deviceConnected, this, &TFrmMonitor::deviceConnected);
        connect(m_control.get(), &OnlineControl::deviceDisconnected, this, &TFrmMonitor::deviceDisconnected);
        connect(m_control.get(), &OnlineControl::deviceUnreachable, this, [this](qint64 device) {
            addLogLine(QStringLiteral("Cihaz %1: bağlanılamadı, yeniden denenecek").arg(device));
        });
        connect(m_control.get(), &OnlineControl::failed, this, &TFrmMonitor::addLogLine);
        connect(m_control.get(), &OnlineControl::passStored, this, &TFrmMonitor::refresh);
        m_control->start(m_devices);
        m_control->followDeviceTable(DeviceTableIntervalMs);
    } catch (const VeskError &e) {
        m_control.reset();
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
}

void TFrmMonitor::refresh()
{
    if (!m_reader)
        return;
    try {
        m_model->append(m_reader->rowsAfter(m_model->lastKey()));
    } catch (const VeskError &e) {
        // A grid that cannot be read must not stop the control.
        qWarning("monitor: %s", qUtf8Printable(e.message()));
        return;
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
        m_grid->setCurrentIndex(last);
        m_grid->scrollTo(last);
    }
}

void TFrmMonitor::deviceConnected(qint64 device)
{
    for (CaptionEntry &e : m_caption) {
        if (e.device == device && !e.up) {
            e.up = true;
            addLogLine(QStringLiteral("Cihaz %1: bağlantı yeniden kuruldu").arg(device));
            updateCaption();
            return;
        }
    }
    m_caption.append({device, true, {}});
    updateCaption();
}

void TFrmMonitor::deviceDisconnected(qint64 device)
{
    for (CaptionEntry &e : m_caption) {
        if (e.device == device && e.up) {
            e.up = false;
            e.downSince = TurkishLocale::formatLongTime(m_clock.now());
            break;
        }
    }
    addLogLine(QStringLiteral("Cihaz %1: Bağlantı koptu, yeniden deneniyor").arg(device));
    updateCaption();
}

void TFrmMonitor::updateCaption()
{
    QString caption = baseCaption();
    QStringList down;
    for (const CaptionEntry &e : m_caption) {
        if (e.up)
            caption += QStringLiteral(" OK ") + QString::number(e.device);
        else
            down.append(QStringLiteral("%1 (%2)").arg(e.device).arg(e.downSince));
    }
    if (!down.isEmpty())
        caption += QStringLiteral(" — Bağlantı koptu: ") + down.join(QStringLiteral(", "));
    setWindowTitle(caption);
}

void TFrmMonitor::addLogLine(const QString &text)
{
    m_log->appendPlainText(TurkishLocale::formatLongTime(m_clock.now()) + QStringLiteral("  ") + text);
}

void TFrmMonitor::showPhoto()
{
    const QModelIndex current = m_grid->currentIndex();
    QPixmap picture;
    if (current.isValid()) {
        const QString file = m_model->row(current.row()).photoFile.trimmed();
        if (!file.isEmpty())
            picture.load(file);
    }
    if (picture.isNull())
        m_photo->clear();
    else
        m_photo->setPixmap(picture.scaled(m_photo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmMonitor::closeEvent(QCloseEvent *event)
{
    // The control keeps running; only the window goes out of sight.
    event->ignore();
    if (QWidget *frame = parentWidget(); frame && frame->inherits("QMdiSubWindow"))
        frame->hide();
    else
        hide();
}
