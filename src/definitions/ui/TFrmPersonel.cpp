#include "definitions/ui/TFrmPersonel.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/MovementStates.h"
#include "definitions/ui/EarningsPage.h"
#include "definitions/ui/EarningsRecordSource.h"
#include "definitions/ui/LeavePanel.h"
#include "definitions/ui/MovementEditor.h"
#include "definitions/ui/DayExplanationDialog.h"
#include "definitions/ui/PassPage.h"
#include "definitions/ui/PersonPage.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/TFrBul.h"
#include "settings/ProgramSettings.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString CorrectionCaption = QStringLiteral("Kayıt Düzeltme");
}

namespace {
constexpr QSize OpeningSize(1010, 640);
} // namespace

TFrmPersonel::TFrmPersonel(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                           QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_tabs(new QTabWidget(this))
    , m_persons(new PersonRecordSource(db, settings.tableNames, prompter, clock, this))
    , m_general(new PersonPage(db, settings.tableNames, prompter, m_persons, m_tabs))
    , m_passes(new PassPage(db, settings.tableNames, prompter, m_persons, m_tabs))
    , m_earnings(new EarningsPage(db, settings.tableNames, prompter, clock, [this] { return choosePerson(); }, m_tabs))
{
    setObjectName(QStringLiteral("TFrmPersonel"));
    setWindowTitle(QStringLiteral("Personel"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->addTab(m_general, QStringLiteral("&Genel"));
    m_tabs->addTab(m_passes, QStringLiteral("G&eçiş"));
    m_tabs->addTab(m_earnings, QStringLiteral("&Kazançlar - Kesintiler"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    resize(OpeningSize);

    try {
        m_general->open();
        m_passes->open();
        m_persons->first();
    } catch (const VeskError &e) {
        // The pages stay empty; the window stays open.
        m_prompter.error(windowTitle(), e.message());
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &TFrmPersonel::pageSwitch);
    connect(m_passes, &PassPage::explainRequested, this, [this](qint64 kayitNo, QDate day) {
        DayExplanationDialog::open(m_settings, m_prompter, kayitNo, day, this);
    });
}

void TFrmPersonel::setBinder(Binder binder)
{
    m_binder = std::move(binder);
    bind();
}

void TFrmPersonel::setPersonChooser(PersonChooser chooser)
{
    m_chooser = std::move(chooser);
}

std::optional<ChosenPerson> TFrmPersonel::choosePerson()
{
    if (m_chooser)
        return m_chooser();
    TFrBul search(m_db, m_settings, m_prompter, this);
    connect(&search, &TFrBul::printRequested, this, &TFrmPersonel::printRequested);
    if (search.exec() != QDialog::Accepted || search.chosenNo() < 0)
        return std::nullopt;
    return ChosenPerson{search.chosenNo(), search.chosenKayitNo()};
}

bool TFrmPersonel::passwordAccepted()
{
    if (m_settings.kayitDuzelt.isEmpty())
        return true;
    const PasswordAnswer answer =
        m_binder.askPassword ? m_binder.askPassword(m_settings.kayitDuzelt) : PasswordAnswer::Cancelled;
    if (answer == PasswordAnswer::Matched)
        return true;
    if (answer == PasswordAnswer::Mismatched)
        m_prompter.error(CorrectionCaption, QStringLiteral("Şifrenizi hatalı girdiniz."));
    return false;
}

void TFrmPersonel::closeLater()
{
    m_closing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
                frame->close();
            else
                close();
        },
        Qt::QueuedConnection);
}

void TFrmPersonel::pageSwitch()
{
    if (m_closing)
        return;
    const int page = m_tabs->currentIndex();
    if (page == Passes && m_shownPage != Passes) {
        try {
            m_persons->post();
        } catch (const VeskError &e) {
            m_prompter.error(windowTitle(), e.message());
        }
        if (!passwordAccepted()) {
            // The passes are never shown; the window goes once the tab change is over.
            const QSignalBlocker quiet(m_tabs);
            m_tabs->setCurrentIndex(m_shownPage);
            closeLater();
            return;
        }
        m_passes->showPerson();
    }
    if (page == Earnings) {
        try {
            m_earnings->open();
            m_earnings->reloadPersons();
        } catch (const VeskError &e) {
            m_prompter.error(windowTitle(), e.message());
        }
    }
    m_shownPage = page;
    bind();
}

void TFrmPersonel::bind()
{
    if (m_closing)
        return;
    switch (m_tabs->currentIndex()) {
    case Earnings:
        m_bound = m_earnings->source();
        m_find = [this] { m_earnings->find(); };
        break;
    default: {
        RecordSource::Actions actions = RecordSource::allActions();
        if (m_tabs->currentIndex() == Passes)
            actions &= ~RecordSource::Actions(RecordSource::Delete);
        m_persons->setVisibleActions(actions);
        m_bound = m_persons;
        m_find = [this] {
            if (const std::optional<ChosenPerson> choice = choosePerson())
                m_persons->locate(QStringLiteral("NO"), choice->no);
        };
        break;
    }
    }
    if (m_binder.bindSource && m_bound)
        m_binder.bindSource(m_bound);
    if (m_binder.bindFind)
        m_binder.bindFind(m_find);
}

bool TFrmPersonel::passCommandsEnabled() const
{
    return !m_closing && m_tabs->currentIndex() == Passes && m_passes->commandsEnabled();
}

void TFrmPersonel::runPassCommand(PassCommand command)
{
    if (!passCommandsEnabled())
        return;
    switch (command) {
    case PassCommand::Balance:
        m_passes->toggle(MovementStates::Balancing);
        break;
    case PassCommand::ApproveOvertime:
        m_passes->toggle(MovementStates::Approved);
        break;
    case PassCommand::CancelOvertime:
        m_passes->toggle(MovementStates::Cancelled);
        break;
    case PassCommand::FindFaulty:
        m_passes->findFaulty();
        break;
    case PassCommand::FindOverlap:
        m_passes->findOverlap();
        break;
    }
}

void TFrmPersonel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Top left of the main window's work area, wide enough for the leave grid and its editor.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        frame->move(0, 0);
        QSize wanted = frame->size() - size() + OpeningSize;
        if (frame->parentWidget())
            wanted = wanted.boundedTo(frame->parentWidget()->size());
        frame->resize(wanted);
    }
}

void TFrmPersonel::closeEvent(QCloseEvent *event)
{
    m_passes->editor()->cancel();
    m_passes->leaves()->cancel();
    if (m_closing) {
        m_persons->cancel();
        if (m_earnings->source())
            m_earnings->source()->cancel();
        QWidget::closeEvent(event);
        return;
    }
    try {
        m_persons->post();
        if (m_earnings->source())
            m_earnings->source()->post();
    } catch (const VeskError &e) {
        // A record that cannot be stored keeps the window open with it.
        m_prompter.error(windowTitle(), e.message());
        event->ignore();
        return;
    }
    if (m_persons->isEditing() || (m_earnings->source() && m_earnings->source()->isEditing())) {
        event->ignore();
        return;
    }
    m_closing = true;
    QWidget::closeEvent(event);
}
