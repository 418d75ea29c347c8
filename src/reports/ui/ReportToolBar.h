#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class Prompter;
class QAction;
class QIcon;
class QLineEdit;
class QMdiArea;
class QToolBar;
class ReportDocument;
class TFrmPrev;

// Drives the main window's report tool bar, "Kaydet", the open button and
// "Yazdir" for whichever preview window is active: the bar shows only while
// a preview is active; paging, zoom and the page edit follow its page.
class ReportToolBar : public QObject
{
    Q_OBJECT
public:
    ReportToolBar(QMdiArea *mdi, QToolBar *reportBar, QAction *save, QAction *open, QAction *print,
                  Prompter &prompter, QObject *parent = nullptr);

    TFrmPrev *activePreview() const;
    // "Kaydet": a preview is active and shows a prepared (not opened) report.
    bool canSave() const;
    bool barVisible() const;

    // A new preview window in the area, shown at 80 % in a frame that fills
    // most of the area, with the icon of the report's command.
    TFrmPrev *showPreview(std::shared_ptr<ReportDocument> document, const QString &caption, int tag,
                          const QIcon &icon = {});
    // The open button: a saved report in a new preview.
    void openSaved();

    QAction *action(const QString &hint) const;
    QLineEdit *pageEdit() const { return m_pageEdit; }
    void updateState();

private:
    void bind(TFrmPrev *preview);
    void goToTypedPage();
    void zoomBy(int step);

    QMdiArea *m_mdi;
    QToolBar *m_bar;
    QAction *m_save;
    QAction *m_open;
    QAction *m_print;
    Prompter &m_prompter;
    QLineEdit *m_pageEdit = nullptr;
    QPointer<TFrmPrev> m_preview;
};
