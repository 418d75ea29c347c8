#include "app/ui/MainToolBars.h"

#include "common/ui/ToolIcons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

#include <tuple>

namespace {
QAction *addToolAction(QToolBar *bar, ToolIcons::Glyph glyph, const QString &hint)
{
    QAction *action = bar->addAction(ToolIcons::icon(glyph), hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

QToolBar *makeToolBar(QMainWindow *window, const QString &caption, const QString &objectName)
{
    QToolBar *bar = window->addToolBar(caption);
    bar->setObjectName(objectName);
    bar->setMovable(true);
    bar->setIconSize(QSize(20, 20));
    return bar;
}

// The page buttons of the report bar; the active preview enables them.
void addReportButtons(QToolBar *bar)
{
    using G = ToolIcons::Glyph;
    for (auto [glyph, hint] : {std::pair{G::First, QStringLiteral("İlk sayfa")},
                               std::pair{G::Prior, QStringLiteral("Önceki sayfa")}})
        addToolAction(bar, glyph, hint)->setEnabled(false);
    auto *pageEdit = new QLineEdit(bar);
    pageEdit->setObjectName(QStringLiteral("SayfaNo"));
    pageEdit->setFixedWidth(40);
    pageEdit->setEnabled(false);
    bar->addWidget(pageEdit);
    for (auto [glyph, hint] :
         {std::pair{G::Next, QStringLiteral("Sonraki sayfa")}, std::pair{G::Last, QStringLiteral("Son sayfa")},
          std::pair{G::FullPage, QStringLiteral("Tam Sayfa")}, std::pair{G::PageWidth, QStringLiteral("Genişlet")},
          std::pair{G::ZoomIn, QStringLiteral("Büyüt")}, std::pair{G::ZoomOut, QStringLiteral("Küçült")}})
        addToolAction(bar, glyph, hint)->setEnabled(false);
    bar->setVisible(false);
}
} // namespace

MainToolBars MainToolBars::build(QMainWindow *window)
{
    using G = ToolIcons::Glyph;
    MainToolBars bars;

    QToolBar *islem = makeToolBar(window, QStringLiteral("İşlem"), QStringLiteral("Islem"));
    bars.reportSave = addToolAction(islem, G::Save, QStringLiteral("Kaydet"));
    bars.reportOpen = addToolAction(islem, G::Open, QStringLiteral("Kayıtlı Rapor Aç"));
    bars.print = addToolAction(islem, G::Print, QStringLiteral("Yazdir"));
    bars.search = addToolAction(islem, G::Search, QStringLiteral("Ara"));
    bars.search->setShortcut(Qt::Key_F3);
    bars.search->setShortcutContext(Qt::ApplicationShortcut);
    bars.monitor = addToolAction(islem, G::Monitor, QStringLiteral("Monitör"));

    bars.records = makeToolBar(window, QStringLiteral("Kayıt"), QStringLiteral("Kayit"));
    bars.report = makeToolBar(window, QStringLiteral("Rapor"), QStringLiteral("Rapor"));
    addReportButtons(bars.report);

    QToolBar *eski = makeToolBar(window, QStringLiteral("Eski Bilgiler"), QStringLiteral("EskiBilgiler"));
    bars.periods = new QComboBox(eski);
    bars.periods->setMinimumWidth(200);
    bars.periods->setToolTip(QStringLiteral("Eski Bilgilerinize buradan ulaşabilirsiniz"));
    bars.periods->setStatusTip(bars.periods->toolTip());
    bars.periods->setEnabled(false);
    bars.periods->setObjectName(QStringLiteral("PeriodBox"));
    eski->addWidget(bars.periods);

    QToolBar *zaman = makeToolBar(window, QStringLiteral("Zaman"), QStringLiteral("Zaman"));
    bars.clock = new QLabel(zaman);
    bars.clock->setFixedWidth(260);
    bars.clock->setAlignment(Qt::AlignCenter);
    QFont clockFont = bars.clock->font();
    clockFont.setBold(true);
    bars.clock->setFont(clockFont);
    zaman->addWidget(bars.clock);

    bars.pass = makeToolBar(window, QStringLiteral("Kayıt"), QStringLiteral("KayitPersonel"));
    for (auto [glyph, hint, key] : {std::tuple{G::PassBalance, QStringLiteral("Denkleştirme Çalışması Yap"), Qt::Key_F4},
                                    std::tuple{G::PassApprove, QStringLiteral("Fazla Mesai Onayla"), Qt::Key_F5},
                                    std::tuple{G::PassCancel, QStringLiteral("Fazla Mesai İptal"), Qt::Key_F6},
                                    std::tuple{G::FindFaulty, QStringLiteral("Hatalı kayıt Ara"), Qt::Key_F8},
                                    std::tuple{G::FindOverlap, QStringLiteral("Çakışan İzin Ara"), Qt::Key_F9}}) {
        QAction *action = addToolAction(bars.pass, glyph, hint);
        // F9 is shared with "Dosyadan Aktar"; the main window routes it.
        if (key != Qt::Key_F9)
            action->setShortcut(key);
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
        bars.passActions.append(action);
    }
    bars.pass->setVisible(false);
    return bars;
}
