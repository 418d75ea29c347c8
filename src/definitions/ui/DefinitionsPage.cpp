#include "definitions/ui/DefinitionsPage.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/FormRecordSource.h"
#include "definitions/ui/CodeSearchDialog.h"
#include "definitions/ui/DefinitionRecordSource.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DefinitionsPage::DefinitionsPage(Context context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
}

void DefinitionsPage::ensureOpen()
{
    if (m_open)
        return;
    m_open = true;
    open();
}

QLabel *DefinitionsPage::addRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *control,
                                int columnSpan)
{
    auto *label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1, 1, columnSpan);
    return label;
}

void DefinitionsPage::fitToLength(QLineEdit *edit)
{
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * edit->maxLength() + margins.left() + margins.right()
                          + 12);
}

void DefinitionsPage::find(CodeTableSearch::Kind kind, FormRecordSource *source)
{
    if (!m_search)
        m_search = new CodeSearchDialog(m_context.db, m_context.names, kind, m_context.prompter, this);
    if (m_search->kind() != kind)
        m_search->setKind(kind);
    if (m_search->exec() != QDialog::Accepted)
        return;
    try {
        source->locate(QStringLiteral("No"), m_search->selectionValue());
    } catch (const VeskError &e) {
        m_context.prompter.error(QStringLiteral("Hata"), e.message());
    }
}

void DefinitionsPage::connectDuplicate(QPushButton *button, DefinitionRecordSource *const *source)
{
    // The source is made when the page opens, after its controls.
    connect(button, &QPushButton::clicked, this, [this, source] {
        if (!*source)
            return;
        try {
            (*source)->insertDuplicate();
        } catch (const VeskError &e) {
            m_context.prompter.error(QStringLiteral("Hata"), e.message());
        }
    });
}

QLayout *DefinitionsPage::headRow(QWidget *no, QWidget *name, QPushButton *duplicate)
{
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("No :"), this));
    head->addWidget(no);
    head->addWidget(new QLabel(QStringLiteral("Ad :"), this));
    head->addWidget(name, 1);
    head->addWidget(duplicate);
    return head;
}
