#pragma once

#include "common/Prompter.h"

#include <QPointer>
#include <QWidget>

// The prompter of the windows: message boxes with Turkish buttons and the
// desktop's file dialogs, owned by the given window.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget *owner) { m_owner = owner; }

    Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                    Icon icon) override;
    void message(const QString &caption, const QString &text, Icon icon) override;
    QString openFileName(const QString &caption, const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &directory, const QString &filter) override;

private:
    QPointer<QWidget> m_owner;
};
