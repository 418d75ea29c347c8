#pragma once

#include "common/BackgroundJob.h"
#include "definitions/BulkRequest.h"
#include "definitions/BulkRun.h"
#include "definitions/BulkShift.h"

#include <QDialog>

class Clock;
class Database;
class JobWindowGuard;
class Prompter;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimeEdit;
struct ProgramSettings;

// "Toplu İşlemler": a wizard that adds a leave, an extra earning or
// deduction, adjusts wages or generates punch pairs for every chosen
// person. The run works on its own thread and connection while the window
// is disabled.
class TFrCoklu : public QDialog
{
    Q_OBJECT
public:
    TFrCoklu(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
             QWidget *parent = nullptr);
    ~TFrCoklu() override;

    static QString caption();
    static QStringList operationNames();
    static QString stopQuestion();

    int step() const { return m_step; }
    // The page shown: "G1", "G2", "Iz1", "Uc1", "Z1", "H1" or "Son".
    QString pageName() const;
    BulkRequest request() const;
    bool isRunning() const { return m_job.isRunning(); }

    void next();
    void back();
    void start();

    QListWidget *operationList() const { return m_operations; }
    QRadioButton *allPersons() const { return m_all; }
    QRadioButton *selectedPersons() const { return m_selected; }
    QPushButton *selectButton() const { return m_select; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *closeButton() const { return m_close; }
    QDateEdit *leaveStartDate() const { return m_leaveStartDate; }
    QTimeEdit *leaveStartTime() const { return m_leaveStartTime; }
    QDateEdit *leaveEndDate() const { return m_leaveEndDate; }
    QTimeEdit *leaveEndTime() const { return m_leaveEndTime; }
    QComboBox *leaveTypes() const { return m_leaveType; }
    QDateEdit *paymentDate() const { return m_paymentDate; }
    QComboBox *paymentKinds() const { return m_paymentKind; }
    QLineEdit *amountEdit() const { return m_amount; }
    QLineEdit *descriptionEdit() const { return m_description; }
    QRadioButton *byRate() const { return m_byRate; }
    QRadioButton *byNewWage() const { return m_byNewWage; }
    QLineEdit *rateEdit() const { return m_rate; }
    QLineEdit *newWageEdit() const { return m_newWage; }
    QDateEdit *punchFrom() const { return m_punchFrom; }
    QDateEdit *punchTo() const { return m_punchTo; }
    QComboBox *shifts() const { return m_shift; }
    QLabel *summary() const { return m_summary; }
    // The count and first names of the persons the run goes through.
    QLabel *personsLabel() const { return m_persons; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *problem() const { return m_problem; }
    Progress &progress() { return m_job.progress(); }

Q_SIGNALS:
    void runFinished();

public Q_SLOTS:
    void reject() override;

private:
    QWidget *buildOperationPage();
    QWidget *buildPersonPage();
    QWidget *buildLeavePage();
    QWidget *buildPaymentPage();
    QWidget *buildWagePage();
    QWidget *buildPunchPage();
    QWidget *buildSummaryPage();
    QWidget *inputPage() const;
    void showStep();
    void updateButtons();
    bool canGoOn() const;
    QString pageProblem() const;
    int selectionCount() const;
    void chooseSelection();
    QString summaryText() const;
    QString personsText() const;
    void runEnded(const QString &error);

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    int m_step = 0;
    BulkRun::Outcome m_outcome;
    QList<BulkShift> m_shiftRows;
    QList<QPair<int, QString>> m_leaveRows;

    QStackedWidget *m_pages = nullptr;
    QWidget *m_g1 = nullptr;
    QWidget *m_g2 = nullptr;
    QWidget *m_iz1 = nullptr;
    QWidget *m_uc1 = nullptr;
    QWidget *m_z1 = nullptr;
    QWidget *m_h1 = nullptr;
    QWidget *m_son = nullptr;
    QListWidget *m_operations = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_selected = nullptr;
    QPushButton *m_select = nullptr;
    QDateEdit *m_leaveStartDate = nullptr;
    QTimeEdit *m_leaveStartTime = nullptr;
    QDateEdit *m_leaveEndDate = nullptr;
    QTimeEdit *m_leaveEndTime = nullptr;
    QComboBox *m_leaveType = nullptr;
    QDateEdit *m_paymentDate = nullptr;
    QComboBox *m_paymentKind = nullptr;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_description = nullptr;
    QRadioButton *m_byRate = nullptr;
    QRadioButton *m_byNewWage = nullptr;
    QLineEdit *m_rate = nullptr;
    QLineEdit *m_newWage = nullptr;
    QDateEdit *m_punchFrom = nullptr;
    QDateEdit *m_punchTo = nullptr;
    QComboBox *m_shift = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_persons = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_close = nullptr;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
