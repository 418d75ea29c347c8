#include "common/ui/CodeComboBox.h"

CodeComboBox::CodeComboBox(const QList<Entry> &entries, QWidget *parent)
    : QComboBox(parent)
{
    for (const Entry &e : entries)
        addItem(e.text, e.code);
}

QVariant CodeComboBox::code() const
{
    return currentIndex() < 0 ? QVariant(0) : currentData();
}

void CodeComboBox::setCode(const QVariant &code)
{
    // An empty field reads as 0, as the computation reads it.
    setCurrentIndex(findData(code.toInt()));
}

QString CodeComboBox::textOf(int code) const
{
    const int index = findData(code);
    return index < 0 ? QString() : itemText(index);
}
