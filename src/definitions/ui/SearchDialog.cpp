#include "definitions/ui/SearchDialog.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/FullHeightDelegate.h"
#include "definitions/ui/GridKeyForwarder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

SearchDialog::SearchDialog(const QString &editLabel, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_edit(new QLineEdit(this))
    , m_grid(new QTreeWidget(this))
    , m_ok(new QPushButton(QStringLiteral("&Tamam"), this))
    , m_cancel(new QPushButton(QStringLiteral("&Vazgeç"), this))
    , m_top(new QVBoxLayout)
    , m_buttons(new QHBoxLayout)
{
    m_edit->setObjectName(QStringLiteral("EdtAranan"));
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setRootIsDecorated(false);
    m_grid->setUniformRowHeights(true);
    m_grid->setAlternatingRowColors(true);
    FullHeightDelegate::apply(m_grid);
    m_ok->setObjectName(QStringLiteral("BtnTamam"));
    m_cancel->setObjectName(QStringLiteral("BtnVazgec"));
    m_ok->setDefault(true);
    new GridKeyForwarder(m_edit, m_grid);

    auto *editRow = new QHBoxLayout;
    editRow->addWidget(new QLabel(editLabel, this));
    editRow->addWidget(m_edit, 1);
    m_top->addLayout(editRow);
    m_buttons->addStretch();
    m_buttons->addWidget(m_ok);
    m_buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(m_buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(640, 420);
}

void SearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const bool same = m_edit->text() == m_lastText;
    m_edit->setText(m_lastText);
    if (same)
        refresh();
    m_edit->setFocus();
}

void SearchDialog::done(int result)
{
    m_lastText = m_edit->text();
    QTreeWidgetItem *current = m_grid->currentItem();
    storeChoice(current ? m_grid->indexOfTopLevelItem(current) : -1);
    QDialog::done(result);
}

void SearchDialog::refresh()
{
    try {
        search();
    } catch (const VeskError &e) {
        m_grid->clear();
        m_prompter.error(windowTitle(), e.message());
    }
}
