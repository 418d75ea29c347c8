#include "app/ui/TFrSifreMain.h"

#include "app/LogIn.h"
#include "settings/ProgramSettings.h"
#include "common/TurkishLocale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TFrSifreMain::TFrSifreMain(const ProgramSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_refused(new QLabel(QStringLiteral("Geçersiz kullanıcı veya şifre..."), this))
    , m_ok(new QPushButton(QStringLiteral("Tamam"), this))
    , m_cancel(new QPushButton(QStringLiteral("Vazgeç"), this))
{
    setWindowTitle(TurkishLocale::applicationTitle());
    m_user->setMaxLength(8);
    m_password->setMaxLength(8);
    m_password->setEchoMode(QLineEdit::Password);
    m_refused->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_refused->setVisible(false);
    m_ok->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), this), 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Şifre :"), this), 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_refused, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &TFrSifreMain::check);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrSifreMain::check()
{
    if (LogIn::accepts(m_settings, m_user->text(), m_password->text())) {
        accept();
        return;
    }
    m_refused->setVisible(true);
    m_password->clear();
    m_user->setFocus();
    m_user->selectAll();
}

bool TFrSifreMain::logIn(const ProgramSettings &settings)
{
    TFrSifreMain prompt(settings);
    prompt.adjustSize();
    if (const QScreen *screen = prompt.screen())
        prompt.move(screen->geometry().center() - prompt.rect().center());
    return prompt.exec() == QDialog::Accepted;
}
