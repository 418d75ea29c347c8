#pragma once

#include "definitions/ui/PersonChooser.h"
#include "store/PersonQuery.h"

#include <QWidget>

#include <functional>

class Clock;
class Database;
class EarningsPage;
class PassPage;
class PersonPage;
class PersonRecordSource;
class Prompter;
class QTabWidget;
class RecordSource;
struct ProgramSettings;

// "Personel": the personnel register, one person's passes and leave with
// their corrections, and the extra earnings and deductions. The main
// window's record tool bar, find command and pass commands act on the
// visible page.
class TFrmPersonel : public QWidget
{
    Q_OBJECT
public:
    enum Page { General, Passes, Earnings };
    enum class PasswordAnswer { Matched, Mismatched, Cancelled };
    enum class PassCommand { Balance, ApproveOvertime, CancelOvertime, FindFaulty, FindOverlap };

    // How the window reaches the main window and the record-correction prompt.
    struct Binder
    {
        std::function<void(RecordSource *)> bindSource;
        std::function<void(std::function<void()>)> bindFind;
        // Shows the prompt for the stored password; only asked when one is set.
        std::function<PasswordAnswer(const QString &stored)> askPassword;
    };

    TFrmPersonel(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                 QWidget *parent = nullptr);

    void setBinder(Binder binder);
    // Replaces the person search dialog (tests answer it).
    void setPersonChooser(PersonChooser chooser);

    QTabWidget *pages() const { return m_tabs; }
    PersonRecordSource *persons() const { return m_persons; }
    PersonPage *personPage() const { return m_general; }
    PassPage *passPage() const { return m_passes; }
    EarningsPage *earningsPage() const { return m_earnings; }
    RecordSource *boundSource() const { return m_bound; }
    const std::function<void()> &findCommand() const { return m_find; }
    bool isClosing() const { return m_closing; }

    // The tab changed: the pass page first asks for the record-correction
    // password; then the page's source and find command are bound.
    void pageSwitch();
    // Binds the visible page again (the window came to the front).
    void bind();

    bool passCommandsEnabled() const;
    void runPassCommand(PassCommand command);

Q_SIGNALS:
    // "&Yazdır" of the person search: print the persons it lists.
    void printRequested(const PersonQuery &persons);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool passwordAccepted();
    // Closes from the event loop, never from inside the tab change.
    void closeLater();
    std::optional<ChosenPerson> choosePerson();

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    QTabWidget *m_tabs;
    PersonRecordSource *m_persons;
    PersonPage *m_general;
    PassPage *m_passes;
    EarningsPage *m_earnings;
    Binder m_binder;
    PersonChooser m_chooser;
    RecordSource *m_bound = nullptr;
    std::function<void()> m_find;
    int m_shownPage = General;
    bool m_closing = false;
    bool m_placed = false;
};
