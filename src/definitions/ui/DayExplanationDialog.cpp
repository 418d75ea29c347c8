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
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("Neden?");

QString figuresText(const ExplanationStep &step)
{
    QStringList parts;
    for (const ExplanationFigure &f : step.figures)
        parts.append(f.name + QLatin1Char(' ') + QString::number(f.value));
    return parts.join(QStringLiteral(", "));
}
} // namespace

DayExplanationDialog::DayExplanationDialog(const ProgramSettings &settings, Prompter &prompter, qint64 kayitNo,
                                           QDate day, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_kayitNo(kayitNo)
    , m_header(new QLabel(this))
    , m_note(new QLabel(this))
    , m_steps(new QTreeWidget(this))
    , m_stored(new QLabel(this))
{
    setObjectName(QStringLiteral("DayExplanationDialog"));
    setWindowTitle(Caption);
    m_header->setObjectName(QStringLiteral("LblGun"));
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_note->setObjectName(QStringLiteral("LblDegisti"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_steps->setObjectName(QStringLiteral("AdimListesi"));
    m_steps->setColumnCount(3);
    m_steps->setHeaderLabels({QStringLiteral("No"), QStringLiteral("Açıklama"), QStringLiteral("Değerler")});
    m_steps->setRootIsDecorated(false);
    m_steps->setWordWrap(true);
    m_steps->setAlternatingRowColors(true);
    m_steps->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_steps->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_steps->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_steps->header()->setStretchLastSection(false);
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
    m_steps->clear();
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
        m_prompter.error(Caption, e.message());
        return;
    }
    m_header->setText(QStringLiteral("%1 %2 — %3").arg(result.sicilNo, result.name, date));
    const DayExplanation &d = result.days.front();
    m_note->setText(d.staleNote());
    m_note->setVisible(d.isStale());
    int n = 0;
    for (const ExplanationStep &step : d.steps)
        new QTreeWidgetItem(m_steps, {QString::number(++n), step.text, figuresText(step)});
    QStringList stored;
    for (const SonucRow &row : d.storedRows)
        stored.append(QStringLiteral("Puantajda: ") + SonucColumns::summary(row));
    if (d.storedKnown && d.storedRows.empty())
        stored.append(QStringLiteral("Puantajda: bu gün için satır yok."));
    m_stored->setText(stored.join(QLatin1Char('\n')));
}
