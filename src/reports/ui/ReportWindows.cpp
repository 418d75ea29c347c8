#include "reports/ui/ReportWindows.h"

#include "common/Prompter.h"
#include "reports/PersonDayKey.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportDocument.h"
#include "reports/ui/ReportToolBar.h"
#include "reports/ui/TFrmPrev.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "settings/ProgramSettings.h"
#include "definitions/ui/DayExplanationDialog.h"
#include "definitions/ui/TFrmPerSec.h"
#include "definitions/ui/TFrmPerSecRp.h"

#include <QIcon>
#include <QPointer>

namespace ReportWindows {

namespace {

// A double-click on a person's day in the preview (the detailed reports)
// explains that day.
TFrmPrev *explainingDays(TFrmPrev *preview, const ProgramSettings &settings, Prompter &prompter)
{
    if (!preview)
        return preview;
    QObject::connect(preview, &TFrmPrev::lineActivated, preview, [preview, &settings, &prompter](const QString &key) {
        if (const std::optional<PersonDayKey> day = PersonDayKey::read(key))
            DayExplanationDialog::open(settings, prompter, day->kayitNo, day->day, preview);
    });
    return preview;
}

TFrmRaporMonitor *create(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, int kind,
                         ReportToolBar &tools)
{
    // The preview takes the icon the main window gave the preparation window.
    auto self = std::make_shared<QPointer<TFrmRaporMonitor>>();
    auto *window = new TFrmRaporMonitor(
        db, settings, prompter, clock, kind,
        [&tools, &settings, &prompter, self](std::shared_ptr<ReportDocument> document, const QString &caption, int tag) {
            explainingDays(tools.showPreview(std::move(document), caption, tag, *self ? (*self)->windowIcon() : QIcon()),
                           settings, prompter);
        });
    window->setStreamingPreview(
        [&tools, &settings, &prompter, self](std::shared_ptr<ReportDocument> pages, const QString &caption, int tag) {
            return explainingDays(
                tools.showPreview(std::move(pages), caption, tag, *self ? (*self)->windowIcon() : QIcon()), settings,
                prompter);
        });
    *self = window;
    window->setSelectionEditor([&db, &settings, &prompter](QWidget *parent, const QString &table) {
        if (table == QStringLiteral("PerSec")) {
            TFrmPerSec dialog(db, settings, prompter, parent);
            if (dialog.exec() == QDialog::Accepted)
                dialog.applyChanges();
        } else {
            TFrmPerSecRp dialog(db, settings, prompter, parent);
            if (dialog.exec() == QDialog::Accepted)
                dialog.applyChanges();
        }
    });
    return window;
}
} // namespace

QWidget *preparation(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, int kind,
                     ReportToolBar &tools)
{
    return create(db, settings, prompter, clock, kind, tools);
}

QWidget *personList(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                    ReportToolBar &tools, const PersonQuery &persons)
{
    TFrmRaporMonitor *window = create(db, settings, prompter, clock, ReportKind::PersonList, tools);
    window->setPersonQuerySource([persons] { return persons; });
    return window;
}

} // namespace ReportWindows
