#include "common/ui/MessageBoxPrompter.h"

#include "common/ui/FileDialogFolder.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonText
{
    Prompter::Button button;
    const char16_t *text;
    QMessageBox::ButtonRole role;
};

const ButtonText kButtons[] = {
    {Prompter::Yes, u"&Evet", QMessageBox::YesRole},
    {Prompter::No, u"&Hayır", QMessageBox::NoRole},
    {Prompter::Ok, u"Tamam", QMessageBox::AcceptRole},
    {Prompter::Cancel, u"İptal", QMessageBox::RejectRole},
};

} // namespace

Prompter::Button MessageBoxPrompter::question(const QString &caption, const QString &text, int buttons,
                                              Button defaultButton, Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, m_owner);
    QList<std::pair<QAbstractButton *, Button>> added;
    for (const ButtonText &b : kButtons) {
        if (!(buttons & b.button))
            continue;
        QPushButton *button = box.addButton(QString::fromUtf16(b.text), b.role);
        added.append({button, b.button});
        if (b.button == defaultButton)
            box.setDefaultButton(button);
        if (b.button == No || b.button == Cancel)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &[widget, button] : added)
        if (box.clickedButton() == widget)
            return button;
    return (buttons & Cancel) ? Cancel : (buttons & No) ? No : defaultButton;
}

void MessageBoxPrompter::message(const QString &caption, const QString &text, Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, m_owner);
    box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole);
    box.exec();
}

QString MessageBoxPrompter::openFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_owner, caption, FileDialogFolder::startPath(directory), filter);
}

QString MessageBoxPrompter::saveFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return QFileDialog::getSaveFileName(m_owner, caption, FileDialogFolder::startPath(directory), filter);
}
