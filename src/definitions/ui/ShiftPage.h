#pragma once

#include "definitions/ui/DefinitionsPage.h"

#include <array>

class DefinitionRecordSource;
class QCheckBox;
class QPushButton;
class QTabWidget;

// "&Mesai": the shifts of the open period with their times, tolerances,
// overtime classes, meal deductions, premium windows and the eight option
// boxes packed into `Secenekler`.
class ShiftPage : public DefinitionsPage
{
    Q_OBJECT
public:
    ShiftPage(Context context, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    std::function<void()> findCommand() override;
    DefinitionRecordSource *source() const { return m_source; }
    QPushButton *duplicateButton() const { return m_duplicate; }
    QCheckBox *optionBox(int index) const { return m_options[std::size_t(index)]; }

protected:
    void open() override;

private:
    QWidget *generalTab();
    QWidget *deductionsTab();
    QWidget *premiumTab();
    QWidget *saturdayTab();
    void map(QWidget *control, const char *field);
    void showOptions();

    DefinitionRecordSource *m_source = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_duplicate = nullptr;
    std::array<QCheckBox *, 8> m_options{};
    QList<std::pair<QWidget *, QString>> m_mappings;
};
