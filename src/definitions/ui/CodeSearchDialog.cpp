#include "definitions/ui/CodeSearchDialog.h"

#include <QLineEdit>
#include <QTreeWidget>

CodeSearchDialog::CodeSearchDialog(Database &db, const PeriodTableNames &names, CodeTableSearch::Kind kind,
                                   Prompter &prompter, QWidget *parent)
    : SearchDialog(QStringLiteral("Aranan Bilgi  :"), prompter, parent)
    , m_db(db)
    , m_names(names)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("CodeSearchDialog"));
    setKind(kind);
    connect(searchEdit(), &QLineEdit::textChanged, this, &SearchDialog::refresh);
}

void CodeSearchDialog::setKind(CodeTableSearch::Kind kind)
{
    m_kind = kind;
    setWindowTitle(CodeTableSearch::caption(kind));
    grid()->clear();
    grid()->setHeaderLabels(CodeTableSearch(m_db, m_names, kind).headers());
}

void CodeSearchDialog::search()
{
    m_rows = CodeTableSearch(m_db, m_names, m_kind).run(searchEdit()->text());
    grid()->clear();
    QList<QTreeWidgetItem *> items;
    for (const QVariantList &row : std::as_const(m_rows)) {
        QStringList texts;
        for (const QVariant &v : row)
            texts.append(v.toString());
        items.append(new QTreeWidgetItem(texts));
    }
    grid()->addTopLevelItems(items);
    if (!items.isEmpty())
        grid()->setCurrentItem(items.first());
}

void CodeSearchDialog::storeChoice(int row)
{
    if (row >= 0 && row < m_rows.size())
        m_selection = m_rows.at(row).value(0).toInt();
}
