#include "punch/ui/CardNumberDelegate.h"

#include <QLineEdit>
#include <QTableView>
#include <QRegularExpressionValidator>

#include <cmath>

QString CardNumberDelegate::text(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    return QString::number(std::llround(number));
}

void CardNumberDelegate::fitColumn(QTableView *grid, int column)
{
    const int wanted = grid->fontMetrics().horizontalAdvance(QString::number(MaxCard)) + 16;
    grid->setColumnWidth(column, std::max(grid->columnWidth(column), wanted));
}

QString CardNumberDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return text(value);
}

void CardNumberDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Numbers read best right-aligned, as the other number columns are.
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QWidget *CardNumberDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("CardNumberEdit"));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edit));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

void CardNumberDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(text(index.data(Qt::EditRole)));
}

void CardNumberDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString typed = static_cast<QLineEdit *>(editor)->text().trimmed();
    if (typed.isEmpty()) {
        model->setData(index, QVariant());
        return;
    }
    bool ok = false;
    const quint64 card = typed.toULongLong(&ok);
    if (!ok || card > MaxCard)
        return; // too long for a card: the stored number stays
    model->setData(index, double(card));
}
