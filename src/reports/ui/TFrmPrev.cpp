#include "reports/ui/TFrmPrev.h"

#include "common/Prompter.h"
#include "common/ui/FileDialogFolder.h"
#include "common/ui/JobWindowGuard.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/ExportFormats.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/ReportPrinting.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
TFrmPrev::SaveChoice dialogChoice(QWidget *parent, const QString &proposed, const QString &filters)
{
    QString selected;
    const QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Kaydet"), FileDialogFolder::startPath(proposed),
                                                      filters, &selected);
    return {name, selected};
}
} // namespace

TFrmPrev::TFrmPrev(std::shared_ptr<ReportDocument> document, const QString &caption, int tag, Prompter &prompter,
                   QWidget *parent)
    : QWidget(parent), m_document(std::move(document)), m_tag(tag), m_caption(caption), m_prompter(prompter),
      m_chooseSave(&dialogChoice), m_jobText(new QLabel(this)), m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TFrmPrev"));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape reaches the window while a save runs with the pages disabled.
    setFocusPolicy(Qt::StrongFocus);
    m_view = new ReportPreviewView(m_document, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    auto *jobRow = new QHBoxLayout;
    jobRow->setContentsMargins(6, 2, 6, 2);
    jobRow->addWidget(m_jobText);
    jobRow->addWidget(m_bar, 1);
    layout->addLayout(jobRow);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 100);
    m_jobText->setVisible(false);
    m_bar->setVisible(false);
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_bar);
    m_guard->setStopQuestion(caption, stopQuestion(), Prompter::No);
    connect(&m_job, &BackgroundJob::ended, this, &TFrmPrev::jobFinished);
    resize(900, 650);
    // The scroll area would use the paging keys to scroll within the page.
    m_view->installEventFilter(this);
    connect(m_view, &ReportPreviewView::pageChanged, this, &TFrmPrev::stateChanged);
    connect(m_view, &ReportPreviewView::zoomChanged, this, &TFrmPrev::stateChanged);
    connect(m_view, &ReportPreviewView::lineActivated, this, &TFrmPrev::lineActivated);
}

QString TFrmPrev::stopQuestion()
{
    return QStringLiteral("İşlem durdurulsun mu?");
}

bool TFrmPrev::canSave() const
{
    return !isBusy() && !m_generating && !m_document->openedFromFile && m_document->pageCount() > 0;
}

void TFrmPrev::setGenerating(bool generating)
{
    m_generating = generating;
    setWindowTitle(generating ? QStringLiteral("%1 - hazırlanıyor (%2 sayfa)").arg(m_caption).arg(m_document->pageCount())
                              : m_caption);
    Q_EMIT stateChanged();
}

void TFrmPrev::showPages(std::shared_ptr<ReportDocument> pages)
{
    m_document = std::move(pages);
    m_view->setDocument(m_document);
    setGenerating(true);
}

void TFrmPrev::finishDocument(std::shared_ptr<ReportDocument> document)
{
    m_document = std::move(document);
    m_view->setDocument(m_document);
    setGenerating(false);
}

bool TFrmPrev::waitedForTheWhole()
{
    if (!m_generating)
        return false;
    m_prompter.information(windowTitle(), QStringLiteral("Rapor henüz hazırlanıyor. Tamamlanınca kaydedebilir ya da "
                                                         "yazdırabilirsiniz."));
    return true;
}

bool TFrmPrev::saveAs(const QString &chosenName, const ExportFormatInfo &format)
{
    const QString target = ExportFormats::fileNameFor(chosenName, format);
    // The dialog confirmed the name it showed; a changed name is asked again.
    if (target != chosenName && QFile::exists(target)
        && m_prompter.question(QStringLiteral("Kaydet"),
                               QStringLiteral("\"%1\" zaten var. Üzerine yazılsın mı?").arg(target),
                               Prompter::Yes | Prompter::No, Prompter::No)
            != Prompter::Yes)
        return false;
    // The job keeps the pages it writes, whatever the window shows meanwhile.
    startJob(QStringLiteral("Kaydediliyor... (ESC durdurur)"),
             [document = m_document, format, target](Progress &progress) {
                 ExportFormats::write(*document, format, target, &progress);
             });
    return true;
}

void TFrmPrev::startJob(const QString &text, BackgroundJob::Work work)
{
    m_jobText->setText(text);
    m_jobText->setVisible(true);
    m_bar->setValue(0);
    m_bar->setVisible(true);
    m_view->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_job.start(std::move(work));
    setFocus();
    Q_EMIT stateChanged();
}

void TFrmPrev::jobFinished(const QString &error)
{
    m_jobText->setVisible(false);
    m_bar->setVisible(false);
    m_view->setEnabled(true);
    unsetCursor();
    const bool stopped = m_job.wasStopped();
    if (stopped)
        m_prompter.information(windowTitle(), QStringLiteral("İşlem durduruldu; dosya yazılmadı, yazdırma yarıda kesildi."));
    else if (!error.isEmpty())
        m_prompter.error(windowTitle(), error);
    Q_EMIT stateChanged();
    Q_EMIT jobEnded(!stopped && error.isEmpty());
}

void TFrmPrev::save()
{
    if (isBusy() || waitedForTheWhole() || !canSave())
        return;
    QString proposed = m_document->title;
    const SaveChoice choice = m_chooseSave(this, proposed, ExportFormats::dialogFilter(m_document->exportMask));
    if (choice.fileName.isEmpty())
        return;
    const ExportFormatInfo *format = ExportFormats::byFilterText(choice.filter);
    if (!format || !ExportFormat::offers(m_document->exportMask, format->bit))
        format = &ExportFormats::all().first();
    saveAs(choice.fileName, *format);
}

void TFrmPrev::print()
{
    if (isBusy() || waitedForTheWhole())
        return;
    const int count = m_document->pageCount();
    if (count == 0)
        return;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, count);
    printer->setFromTo(m_view->page(), count);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 1, last = count;
    if (printer->printRange() == QPrinter::PageRange) {
        first = printer->fromPage();
        last = printer->toPage();
    } else if (printer->printRange() == QPrinter::CurrentPage || printer->printRange() == QPrinter::Selection) {
        first = last = m_view->page();
    }
    startJob(QStringLiteral("Yazdırılıyor... (ESC durdurur)"),
             [document = m_document, printer, first, last](Progress &progress) {
                 ReportPrinting::print(*printer, *document, first, last, &progress);
             });
}

bool TFrmPrev::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Home
                || key->key() == Qt::Key_End)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmPrev::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        m_view->setPage(m_view->page() - 1);
        break;
    case Qt::Key_PageDown:
        m_view->setPage(m_view->page() + 1);
        break;
    case Qt::Key_Home:
        m_view->setPage(1);
        break;
    case Qt::Key_End:
        m_view->setPage(m_view->pageCount());
        break;
    case Qt::Key_Escape:
        if (isBusy()) {
            m_guard->mayClose();
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
