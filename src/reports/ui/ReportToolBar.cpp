#include "reports/ui/ReportToolBar.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/VrpFile.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/TFrmPrev.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QIcon>
#include <QMdiSubWindow>
#include <QRegularExpressionValidator>
#include <QToolBar>

ReportToolBar::ReportToolBar(QMdiArea *mdi, QToolBar *reportBar, QAction *save, QAction *open, QAction *print,
                             Prompter &prompter, QObject *parent)
    : QObject(parent), m_mdi(mdi), m_bar(reportBar), m_save(save), m_open(open), m_print(print), m_prompter(prompter)
{
    m_pageEdit = m_bar->findChild<QLineEdit *>(QStringLiteral("SayfaNo"));
    if (m_pageEdit) {
        m_pageEdit->setToolTip(QStringLiteral("Görmek istediğiniz sayfayı girin"));
        m_pageEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pageEdit));
        connect(m_pageEdit, &QLineEdit::returnPressed, this, &ReportToolBar::goToTypedPage);
    }
    const auto page = [this](auto move) {
        return [this, move] {
            if (m_preview)
                m_preview->view()->setPage(move(m_preview->view()));
        };
    };
    connect(action(QStringLiteral("İlk sayfa")), &QAction::triggered, this, page([](ReportPreviewView *) { return 1; }));
    connect(action(QStringLiteral("Önceki sayfa")), &QAction::triggered, this,
            page([](ReportPreviewView *v) { return v->page() - 1; }));
    connect(action(QStringLiteral("Sonraki sayfa")), &QAction::triggered, this,
            page([](ReportPreviewView *v) { return v->page() + 1; }));
    connect(action(QStringLiteral("Son sayfa")), &QAction::triggered, this,
            page([](ReportPreviewView *v) { return v->pageCount(); }));
    connect(action(QStringLiteral("Tam Sayfa")), &QAction::triggered, this, [this] {
        if (m_preview)
            m_preview->view()->fitPage();
    });
    connect(action(QStringLiteral("Genişlet")), &QAction::triggered, this, [this] {
        if (m_preview)
            m_preview->view()->fitWidth();
    });
    connect(action(QStringLiteral("Büyüt")), &QAction::triggered, this, [this] { zoomBy(10); });
    connect(action(QStringLiteral("Küçült")), &QAction::triggered, this, [this] { zoomBy(-10); });
    connect(m_save, &QAction::triggered, this, [this] {
        if (canSave())
            m_preview->save();
    });
    connect(m_print, &QAction::triggered, this, [this] {
        if (m_preview)
            m_preview->print();
    });
    connect(m_open, &QAction::triggered, this, &ReportToolBar::openSaved);
    m_open->setEnabled(true);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        bind(sub ? qobject_cast<TFrmPrev *>(sub->widget()) : nullptr);
    });
    bind(nullptr);
}

QAction *ReportToolBar::action(const QString &hint) const
{
    for (QAction *a : m_bar->actions())
        if (a->toolTip() == hint)
            return a;
    return nullptr;
}

TFrmPrev *ReportToolBar::activePreview() const
{
    return m_preview.data();
}

bool ReportToolBar::canSave() const
{
    return m_preview && m_preview->canSave();
}

bool ReportToolBar::barVisible() const
{
    return bool(m_preview);
}

void ReportToolBar::bind(TFrmPrev *preview)
{
    if (m_preview)
        disconnect(m_preview, nullptr, this, nullptr);
    m_preview = preview;
    if (m_preview) {
        connect(m_preview, &TFrmPrev::stateChanged, this, &ReportToolBar::updateState);
        connect(m_preview, &QObject::destroyed, this, [this] { bind(nullptr); });
    }
    updateState();
}

void ReportToolBar::updateState()
{
    const bool active = bool(m_preview);
    if (m_bar->isHidden() == active)
        m_bar->setVisible(active);
    m_print->setEnabled(active);
    m_save->setEnabled(canSave());
    const bool pages = active && m_preview->view()->pageCount() > 0;
    const int page = pages ? m_preview->view()->page() : 0;
    const int count = pages ? m_preview->view()->pageCount() : 0;
    const int zoom = pages ? m_preview->view()->zoom() : 0;
    action(QStringLiteral("İlk sayfa"))->setEnabled(pages && page > 1);
    action(QStringLiteral("Önceki sayfa"))->setEnabled(pages && page > 1);
    action(QStringLiteral("Sonraki sayfa"))->setEnabled(pages && page < count);
    action(QStringLiteral("Son sayfa"))->setEnabled(pages && page < count);
    action(QStringLiteral("Tam Sayfa"))->setEnabled(pages);
    action(QStringLiteral("Genişlet"))->setEnabled(pages);
    action(QStringLiteral("Büyüt"))->setEnabled(pages && zoom < ReportPreviewView::MaxZoom);
    action(QStringLiteral("Küçült"))->setEnabled(pages && zoom > ReportPreviewView::MinZoom);
    if (m_pageEdit) {
        m_pageEdit->setEnabled(pages);
        m_pageEdit->setText(pages ? QString::number(page) : QString());
    }
}

void ReportToolBar::goToTypedPage()
{
    if (!m_preview)
        return;
    bool ok = false;
    int page = m_pageEdit->text().toInt(&ok);
    if (!ok)
        page = 1;
    if (page <= m_preview->view()->pageCount())
        m_preview->view()->setPage(qMax(1, page));
    updateState();
}

void ReportToolBar::zoomBy(int step)
{
    if (m_preview)
        m_preview->view()->setZoom(m_preview->view()->zoom() + step);
}

TFrmPrev *ReportToolBar::showPreview(std::shared_ptr<ReportDocument> document, const QString &caption, int tag,
                                     const QIcon &icon)
{
    auto *preview = new TFrmPrev(std::move(document), caption, tag, m_prompter);
    preview->setWindowIcon(icon.isNull() ? m_open->icon() : icon);
    QMdiSubWindow *sub = m_mdi->addSubWindow(preview);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(preview->windowIcon());
    preview->view()->setZoom(80);
    // The frame would otherwise take the scroll area's small size hint.
    const QSize area = m_mdi->viewport()->size();
    sub->resize(qBound(480, area.width() - 20, 1100), qBound(360, area.height() - 20, 900));
    sub->showNormal();
    m_mdi->setActiveSubWindow(sub);
    bind(preview);
    return preview;
}

void ReportToolBar::openSaved()
{
    const QString name = m_prompter.openFileName(QStringLiteral("Aç"), QString(),
                                                 QStringLiteral("Velmora Rapor 1.0 ( *.VRP *.vrp )"));
    if (name.isEmpty())
        return;
    std::unique_ptr<ReportDocument> document;
    try {
        document = VrpFile::load(name);
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Aç"), e.message());
        return;
    }
    showPreview(std::shared_ptr<ReportDocument>(std::move(document)), QFileInfo(name).fileName(), 0);
}
