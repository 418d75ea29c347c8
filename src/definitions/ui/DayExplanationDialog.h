#pragma once

#include "timesheet/TimesheetExplainer.h"

#include <QDate>
#include <QDialog>

class Prompter;
class QLabel;
class QPushButton;
class QTableWidget;

// "Neden?": why one person's day came out as it did. Shows whether the
// stored timesheet still holds for the day, the computation's steps with
// their figures, and the day's stored rows; steps day by day.
class DayExplanationDialog : public QDialog
{
    Q_OBJECT
public:
    DayExplanationDialog(const ProgramSettings &settings, Prompter &prompter, qint64 kayitNo, QDate day,
                         QWidget *parent = nullptr);
    // Opens the dialog beside the window that asked (it goes when closed).
    static DayExplanationDialog *open(const ProgramSettings &settings, Prompter &prompter, qint64 kayitNo, QDate day,
                                      QWidget *parent);

    QDate day() const { return m_day; }
    // Explains another day of the same person.
    void showDay(QDate day);

    QLabel *header() const { return m_header; }
    QLabel *note() const { return m_note; }
    QTableWidget *steps() const { return m_steps; }
    QLabel *stored() const { return m_stored; }

private:
    const ProgramSettings &m_settings;
    Prompter &m_prompter;
    qint64 m_kayitNo;
    QDate m_day;
    QLabel *m_header;
    QLabel *m_note;
    QTableWidget *m_steps;
    QLabel *m_stored;
};
