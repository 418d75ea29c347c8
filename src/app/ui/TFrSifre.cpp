#include "app/ui/TFrSifre.h"

#include "settings/PasswordHash.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TFrSifre::TFrSifre(QWidget *parent)
    : QDialog(parent)
    , m_password(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Şifre"));
    m_password->setMaxLength(8);
    m_password->setEchoMode(QLineEdit::Password);
    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("Şifrenizi Giriniz :"), this));
    field->addWidget(m_password);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
}

bool TFrSifre::matches(const QString &storedPassword) const
{
    return PasswordHash::matches(storedPassword, m_password->text());
}

TFrSifre::Answer TFrSifre::ask(QWidget *parent, const QString &storedPassword)
{
    if (storedPassword.isEmpty())
        return Answer::Matched;
    TFrSifre prompt(parent);
    prompt.adjustSize();
    if (const QScreen *screen = prompt.screen())
        prompt.move(screen->geometry().center() - prompt.rect().center());
    if (prompt.exec() != QDialog::Accepted)
        return Answer::Cancelled;
    return prompt.matches(storedPassword) ? Answer::Matched : Answer::Mismatched;
}
