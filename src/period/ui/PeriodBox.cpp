#include "period/ui/PeriodBox.h"

#include "common/GlobalOperation.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/JobProgressDialog.h"
#include "common/ui/ChildWindowHost.h"
#include "period/PeriodList.h"
#include "period/PeriodSwitch.h"
#include "period/ResultTableSwap.h"
#include "settings/ProgramSettings.h"

#include <QComboBox>
#include <QSignalBlocker>

PeriodBox::PeriodBox(QComboBox *box, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                     ChildWindowHost &host, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_host(host)
{
    connect(m_box, &QComboBox::activated, this, &PeriodBox::chosen);
}

void PeriodBox::fill(Database *db)
{
    const QSignalBlocker blocker(m_box);
    m_box->clear();
    m_current = 0;
    if (!db) {
        m_box->addItem(QStringLiteral("Devir Yapılmamış..."));
        m_box->setEnabled(false);
        return;
    }
    try {
        // A run that ended while a closed month was open left the current
        // results aside; the current data get them back.
        if (!m_settings.isArchive())
            ResultTableSwap(*db, m_settings.tableNames).restoreHeld();
        const PeriodList list = PeriodList::build(*db);
        for (qsizetype i = 0; i < list.lines().size(); ++i) {
            m_box->addItem(list.lines().at(i), list.months().at(i));
            // A month still open keeps its line chosen.
            if (i > 0 && m_settings.isArchive() && list.months().at(i) == m_settings.archivePeriod.month()
                && list.lines().at(i).left(4).toInt() == m_settings.archivePeriod.year())
                m_current = int(i);
        }
        m_box->setEnabled(list.isEnabled());
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    if (m_current > 0)
        m_box->setItemText(0, returnText());
    m_box->setCurrentIndex(m_current);
}

void PeriodBox::restoreSelection()
{
    const QSignalBlocker blocker(m_box);
    m_box->setCurrentIndex(m_current);
}

void PeriodBox::chosen(int index)
{
    if (index == m_current || index < 0)
        return;
    if (index == 0)
        returnToCurrent();
    else
        openMonth(index);
}

void PeriodBox::openMonth(int index)
{
    const QString line = m_box->itemText(index);
    if (m_prompter.question(PeriodSwitch::openCaption(), PeriodSwitch::openQuestion(line), Prompter::Yes | Prompter::No,
                            Prompter::Yes, Prompter::Icon::Warning)
            != Prompter::Yes
        || !m_host.closeChildWindowsFor(GlobalOperation::CarryOver)) {
        restoreSelection();
        return;
    }
    const QDate month(line.left(4).toInt(), m_box->itemData(index).toInt(), 1);
    if (!runSwitch([&](PeriodSwitch &change) { change.openMonth(month, line); }))
        return;
    m_box->setItemText(0, returnText());
    m_current = index;
    restoreSelection();
    Q_EMIT switched();
}

void PeriodBox::returnToCurrent()
{
    if (m_prompter.question(PeriodSwitch::caption(), PeriodSwitch::returnQuestion(), Prompter::Yes | Prompter::No,
                            Prompter::No, Prompter::Icon::Information)
            != Prompter::Yes
        || !m_host.closeChildWindowsFor(GlobalOperation::CarryOver)) {
        restoreSelection();
        return;
    }
    if (!runSwitch([](PeriodSwitch &change) { change.returnToCurrent(); }))
        return;
    m_box->setItemText(0, currentDataText());
    m_current = 0;
    restoreSelection();
    Q_EMIT switched();
}

bool PeriodBox::runSwitch(const std::function<void(PeriodSwitch &)> &change)
{
    // The worker changes a copy of the settings; they are taken over once
    // the switch went through.
    ProgramSettings next = m_settings;
    const QString error = JobProgressDialog(PeriodSwitch::caption(), m_prompter, m_box->window())
                              .run(QStringLiteral("Tablolar hazırlanıyor..."), [&](Prompter &asking, Progress &) {
                                  PeriodSwitch periodSwitch(next, asking, m_clock);
                                  change(periodSwitch);
                              });
    if (!error.isEmpty()) {
        m_prompter.error(TurkishLocale::applicationTitle(), error);
        restoreSelection();
        return false;
    }
    m_settings = next;
    return true;
}
