#pragma once

#include <QComboBox>
#include <QVariant>

// A pick list whose entries stand for stored codes ("Yok" 0, "Pazartesi" 1,
// "Önceki Gün" -1, …); a form maps the code, not the text.
class CodeComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant code READ code WRITE setCode USER true)
public:
    struct Entry
    {
        QString text;
        int code;
    };

    explicit CodeComboBox(const QList<Entry> &entries, QWidget *parent = nullptr);

    QVariant code() const;
    // An unknown code shows no entry; an empty one reads as 0.
    void setCode(const QVariant &code);
    // The text of a code, empty when unknown.
    QString textOf(int code) const;
};
