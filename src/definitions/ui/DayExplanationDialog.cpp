#include "definitions/ui/DayExplanationDialog.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "timesheet/SonucColumns.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString DayExplanationDialogCaption = QStringLiteral("Neden?");

QString figuresText(const ExplanationStep &step)
{
    QStringList parts;
    for (const ExplanationFigure &f : step.figures)
        parts.append(f.name + QLatin1Char(' ') + QString::number(f.value));
    return parts.join(QStringLiteral(", "));
}
} // namespace

DayExplanationDialog *DayExplanationDialog::open(const ProgramSettings &settings, Prompter &prompter, qint64 kayitNo,
                                                QDate day, QWidget *parent)
{
    auto *dialog = new DayExplanationDialog(settings, prompter, kayitNo, day, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

DayExplanationDialog::DayExplanationDialog(const ProgramSettings &settings, Prompter &prompter, qint64 kayitNo,
                                           QDate day, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_kayitNo(kayitNo)
    , m_header(new QLabel(this))
    , m_note(new QLabel(this))
    , m_steps(new QTableWidget(0, 3, this))
    , m_stored(new QLabel(this))
{
    setObjectName(QStringLiteral("DayExplanationDialog"));
    setWindowTitle(DayExplanationDialogCaption);
    m_header->setObjectName(QStringLiteral("LblGun"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_note->setObjectName(QStringLiteral("LblDegisti"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_steps->setObjectName(QStringLiteral("AdimListesi"));
    m_steps->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Açıklama"), QStringLiteral("Değerler")});
    m_steps->verticalHeader()->hide();
    m_steps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_steps->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Long steps wrap onto more lines instead of being cut.
    m_steps->setWordWrap(true);
    m_steps->setTextElideMode(Qt::ElideNone);
    m_steps->setAlternatingRowColors(true);
    m_steps->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_steps->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_steps->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(m_steps->horizontalHeader(), &QHeaderView::sectionResized, m_steps, &QTableView::resizeRowsToContents);
    m_stored->setObjectName(QStringLiteral("LblPuantajda"));
    m_stored->setWordWrap(true);
    m_stored->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *previous = new QPushButton(QStringLiteral("< Önceki gün"), this);
    previous->setObjectName(QStringLiteral("BtnOnceki"));
    auto *next = new QPushButton(QStringLiteral("Sonraki gün >"), this);
    next->setObjectName(QStringLiteral("BtnSonraki"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(previous, &QPushButton::clicked, this, [this] { showDay(m_day.addDays(-1)); });
    connect(next, &QPushButton::clicked, this, [this] { showDay(m_day.addDays(1)); });

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(previous);
    bottom->addWidget(next);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_note);
    layout->addWidget(m_steps, 1);
    layout->addWidget(m_stored);
    layout->addLayout(bottom);
    resize(900, 520);
    showDay(day);
}

void DayExplanationDialog::showDay(QDate day)
{
    m_day = day;
    m_steps->setRowCount(0);
    m_stored->clear();
    m_note->clear();
    const QString date = TurkishLocale::formatDate(day) + QLatin1Char(' ') + TurkishLocale::dayName(day.dayOfWeek());
    TimesheetExplainer::Result result;
    try {
        // Read afresh each time: a run since the last day changes the range.
        result = TimesheetExplainer(m_settings).explainPerson(m_kayitNo, day, day);
    } catch (const VeskError &e) {
        m_header->setText(date);
        m_note->setText(e.message());
        m_prompter.error(DayExplanationDialogCaption, e.message());
        return;
    }
    m_header->setText(QStringLiteral("%1 %2 — %3").arg(result.sicilNo, result.name, date));
    const DayExplanation &d = result.days.front();
    m_note->setText(d.staleNote());
    m_note->setVisible(d.isStale());
    m_steps->setRowCount(int(d.steps.size()));
    for (int row = 0; row < int(d.steps.size()); ++row) {
        const ExplanationStep &step = d.steps[std::size_t(row)];
        m_steps->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        m_steps->setItem(row, 1, new QTableWidgetItem(step.text));
        m_steps->setItem(row, 2, new QTableWidgetItem(figuresText(step)));
    }
    m_steps->resizeRowsToContents();
    QStringList stored;
    for (const SonucRow &row : d.storedRows)
        stored.append(QStringLiteral("Puantajda: ") + SonucColumns::summary(row));
    if (d.storedKnown && d.storedRows.empty())
        stored.append(QStringLiteral("Puantajda: bu gün için satır yok."));
    m_stored->setText(stored.join(QLatin1Char('\n')));
}
