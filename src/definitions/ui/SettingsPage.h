#pragma once

#include "definitions/SettingsPacking.h"
#include "definitions/ui/DefinitionsPage.h"

#include <array>

class DefinitionRecordSource;
class NumberEdit;
class QAbstractButton;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TimeLineEdit;

// "&Puantaj Ayarları": the timesheet settings records. Most rules are plain
// controls packed into the record's integer fields on post and unpacked
// when a record is shown (SettingsPacking holds the layout).
class SettingsPage : public DefinitionsPage
{
    Q_OBJECT
public:
    SettingsPage(Context context, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    std::function<void()> findCommand() override;
    DefinitionRecordSource *source() const { return m_source; }
    QPushButton *duplicateButton() const { return m_duplicate; }
    QTabWidget *tabs() const { return m_tabs; }

    // What the plain controls show, and showing values in them.
    SettingsPacking::Unpacked controls() const;
    void showControls(const SettingsPacking::Unpacked &values);

    QSpinBox *lastEntryStep() const { return m_lastEntry; }
    QSpinBox *lastExitStep() const { return m_lastExit; }
    NumberEdit *restDayHours(int rule) const;
    QRadioButton *restDayRule(int rule) const;
    NumberEdit *sskDays() const { return m_sskDays; }
    NumberEdit *visitEdit(int which) const { return which == 0 ? m_visitA : m_visitB; }
    QCheckBox *visitBox(int which) const { return which == 0 ? m_visitAOn : m_visitBOn; }
    NumberEdit *leaveEdit(bool unionTable, int row, bool days) const;
    QCheckBox *optionBox(SettingsPacking::Option option) const;
    QCheckBox *sameAsNormal(int wageClass) const { return m_wageSame[std::size_t(wageClass)]; }
    QDoubleSpinBox *wageAmount(int wageClass) const { return m_wageAmount[std::size_t(wageClass)]; }
    QDoubleSpinBox *wagePercent(int wageClass) const { return m_wagePercent[std::size_t(wageClass)]; }

protected:
    void open() override;

private:
    QWidget *roundingTab();
    QWidget *restDayTab();
    QWidget *durationsTab();
    QWidget *sskTab();
    QWidget *leaveTab();
    QWidget *completionTab();
    QWidget *payrollTab();
    QWidget *annualLeaveTab();
    QWidget *otherTab();
    QCheckBox *option(SettingsPacking::Option bit, const QString &caption, QWidget *parent);
    void map(QWidget *control, const QString &field);
    void enableGroups();
    void enableWages();
    void recordShown();
    bool beforePost(int row);

    DefinitionRecordSource *m_source = nullptr;
    QTabWidget *m_tabs;
    QPushButton *m_duplicate;
    QList<std::pair<QWidget *, QString>> m_mappings;
    QList<QWidget *> m_plain;
    std::map<int, QCheckBox *> m_options;
    QGroupBox *m_entryGroup = nullptr;
    QGroupBox *m_exitGroup = nullptr;
    QGroupBox *m_lastGroup = nullptr;
    QGroupBox *m_stayGroup = nullptr;
    QSpinBox *m_lastEntry = nullptr;
    QSpinBox *m_lastExit = nullptr;
    std::map<int, QRadioButton *> m_rules;
    std::map<int, NumberEdit *> m_ruleHours;
    TimeLineEdit *m_stayMin = nullptr;
    TimeLineEdit *m_stayMax = nullptr;
    QRadioButton *m_sskAlways = nullptr;
    QRadioButton *m_sskMonth = nullptr;
    NumberEdit *m_sskDays = nullptr;
    QCheckBox *m_visitAOn = nullptr;
    QCheckBox *m_visitBOn = nullptr;
    NumberEdit *m_visitA = nullptr;
    NumberEdit *m_visitB = nullptr;
    std::array<QCheckBox *, 3> m_completion{};
    std::array<std::array<NumberEdit *, 6>, 2> m_leave{};
    std::array<QCheckBox *, 6> m_wageSame{};
    std::array<QDoubleSpinBox *, 6> m_wageAmount{};
    std::array<QDoubleSpinBox *, 6> m_wagePercent{};
};
