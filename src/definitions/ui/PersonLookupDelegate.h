#pragma once

#include <QHash>
#include <QStyledItemDelegate>

// Shows the number or the name of the person a row refers to by its
// "KAYITNO" column; the cell itself cannot be typed into.
class PersonLookupDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Show { Number, Name };
    struct Person
    {
        QString number;
        QString name;
    };

    PersonLookupDelegate(Show show, int keyColumn, QObject *parent);

    void setPersons(QHash<qint64, Person> persons) { m_persons = std::move(persons); }
    QString textOf(const QModelIndex &index) const;

    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override { return nullptr; }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    Show m_show;
    int m_keyColumn;
    QHash<qint64, Person> m_persons;
};
