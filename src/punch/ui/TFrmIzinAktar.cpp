#include "punch/ui/TFrmIzinAktar.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"

#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

TFrmIzinAktar::TFrmIzinAktar(ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_caption(QStringLiteral("İzin Kartı ile Yapılan Geçişleri Aktarma"))
    , m_bar(new QProgressBar(this))
    , m_person(new QLabel(this))
    , m_counter(new QLabel(this))
    , m_esc(new QLabel(QStringLiteral("ESC Durdur..."), this))
    , m_restart(new QCheckBox(QStringLiteral("Baştan Başlat"), this))
    , m_start(new QPushButton(QStringLiteral("İzin Kartı ile Yapılan Geçişleri Aktar"), this))
{
    setWindowTitle(m_caption);
    setObjectName(QStringLiteral("TFrmIzinAktar"));
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_person->setObjectName(QStringLiteral("Personel"));
    m_counter->setObjectName(QStringLiteral("Sayac"));
    m_esc->setObjectName(QStringLiteral("EscDurdur"));
    m_esc->setVisible(false);
    m_restart->setObjectName(QStringLiteral("BastanBaslat"));
    m_restart->setToolTip(QStringLiteral("Daha önce Aktarılmış izinleri tekrar aktarır."));
    m_start->setObjectName(QStringLiteral("Aktar"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_person);
    layout->addWidget(m_counter);
    layout->addWidget(m_esc);
    layout->addWidget(m_restart);
    layout->addWidget(m_start);
    setMinimumWidth(460);

    connect(m_start, &QPushButton::clicked, this, &TFrmIzinAktar::start);
    connect(&m_progress, &Progress::percentChanged, m_bar, &QProgressBar::setValue);
    connect(&m_progress, &Progress::textChanged, m_counter, &QLabel::setText);
    connect(&m_watcher, &QFutureWatcher<std::pair<LeaveCardTransfer::Result, QString>>::finished, this,
            &TFrmIzinAktar::finished);
}

TFrmIzinAktar::~TFrmIzinAktar()
{
    m_progress.requestCancel();
    m_watcher.waitForFinished();
}

void TFrmIzinAktar::start()
{
    if (m_running)
        return;
    m_running = true;
    m_start->setEnabled(false);
    m_esc->setVisible(true);
    m_progress.reset();
    m_bar->setValue(0);
    setWindowTitle(QStringLiteral("İzin kartı ile yapılan geçişler aktarılıyor..."));
    setCursor(Qt::BusyCursor);
    const QString dataFile = m_settings.dataFile();
    const QString rootFile = m_settings.rootFile();
    const PeriodTableNames names = m_settings.tableNames;
    const bool restart = m_restart->isChecked();
    Progress *progress = &m_progress;
    QLabel *person = m_person;
    m_watcher.setFuture(QtConcurrent::run([=]() -> std::pair<LeaveCardTransfer::Result, QString> {
        try {
            Database db(dataFile, rootFile);
            LeaveCardTransfer transfer(db, names);
            const auto shown = [person](const QString &name) {
                QMetaObject::invokeMethod(person, [person, name] { person->setText(name); }, Qt::QueuedConnection);
            };
            return {transfer.run(restart, progress, shown), QString()};
        } catch (const VeskError &e) {
            return {LeaveCardTransfer::Result{}, e.message()};
        } catch (const std::exception &e) {
            return {LeaveCardTransfer::Result{}, QString::fromLocal8Bit(e.what())};
        }
    }));
}

void TFrmIzinAktar::finished()
{
    const auto [result, error] = m_watcher.result();
    m_running = false;
    unsetCursor();
    setWindowTitle(m_caption);
    if (!error.isEmpty())
        m_prompter.error(m_caption, error);
    else if (result.selected == 0)
        m_prompter.information(QStringLiteral("İzin Kartı"), QStringLiteral("Aktarılacak İzin Kartı bulunamadı."));
    else if (!result.stopped)
        m_prompter.information(QStringLiteral("İzin Aktarma"), QStringLiteral("Aktarım işlemi tamamlandı."));
    if (error.isEmpty() && result.selected > 0)
        m_bar->setValue(100);
    m_start->setEnabled(true);
    m_esc->setVisible(false);
    Q_EMIT transferFinished();
}

void TFrmIzinAktar::reject()
{
    if (!m_running) {
        QDialog::reject();
        return;
    }
    const Prompter::Button answer = m_prompter.question(QStringLiteral("İzin Aktar"), QStringLiteral("İşlemi durdurulsun mu?"),
                                                        Prompter::Yes | Prompter::No, Prompter::No);
    if (answer == Prompter::Yes && m_running)
        m_progress.requestCancel();
}
