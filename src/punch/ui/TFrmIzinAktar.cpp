#include "punch/ui/TFrmIzinAktar.h"

#include "common/Prompter.h"
#include "common/ui/JobWindowGuard.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"

#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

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
    connect(&m_job, &BackgroundJob::ended, this, &TFrmIzinAktar::finished);
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_bar, m_counter);
    m_guard->setStopQuestion(QStringLiteral("İzin Aktar"), QStringLiteral("İşlemi durdurulsun mu?"), Prompter::No,
                             Prompter::Icon::Question);
}

void TFrmIzinAktar::start()
{
    if (isRunning())
        return;
    m_start->setEnabled(false);
    m_esc->setVisible(true);
    m_bar->setValue(0);
    setWindowTitle(QStringLiteral("İzin kartı ile yapılan geçişler aktarılıyor..."));
    setCursor(Qt::BusyCursor);
    m_result = {};
    m_job.start([this, dataFile = m_settings.dataFile(), rootFile = m_settings.rootFile(),
                 names = m_settings.tableNames, restart = m_restart->isChecked(), person = m_person](Progress &progress) {
        Database db(dataFile, rootFile);
        const auto shown = [person](const QString &name) {
            QMetaObject::invokeMethod(person, [person, name] { person->setText(name); }, Qt::QueuedConnection);
        };
        m_result = LeaveCardTransfer(db, names).run(restart, &progress, shown);
    });
}

void TFrmIzinAktar::finished(const QString &error)
{
    const LeaveCardTransfer::Result &result = m_result;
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
    if (m_guard->mayClose())
        QDialog::reject();
}
