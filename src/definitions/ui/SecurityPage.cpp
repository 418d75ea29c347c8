#include "definitions/ui/SecurityPage.h"

#include "common/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using CredentialChange::Kind;

SecurityPage::SecurityPage(Context context, ProgramSettings &settings, QWidget *parent)
    : DefinitionsPage(context, parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("PageGuvenlik"));
    auto *tabs = new QTabWidget(this);
    auto *login = new QWidget(tabs);
    auto *loginLayout = new QVBoxLayout(login);
    loginLayout->addWidget(changeGroup(Kind::Login, QStringLiteral("Programa Giriş Şifresi :"), true));
    loginLayout->addWidget(changeGroup(Kind::UserName, QStringLiteral("Kullanıcı Adı :"), false));
    loginLayout->addStretch();
    auto *correction = new QWidget(tabs);
    auto *correctionLayout = new QVBoxLayout(correction);
    correctionLayout->addWidget(changeGroup(Kind::RecordCorrection, QStringLiteral("Kayıt Düzeltme Şifresi :"), true));
    correctionLayout->addStretch();
    tabs->addTab(login, QStringLiteral("Giriş"));
    tabs->addTab(correction, QStringLiteral("Kayıt Düzeltme"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
}

QWidget *SecurityPage::changeGroup(Kind kind, const QString &caption, bool password)
{
    auto *box = new QGroupBox(caption, this);
    auto *grid = new QGridLayout(box);
    const QStringList captions = {QStringLiteral("Mevcut :"), QStringLiteral("Yeni :"), QStringLiteral("Tekrar :")};
    const QStringList names = {QStringLiteral("Mevcut"), QStringLiteral("Yeni"), QStringLiteral("Tekrar")};
    auto &edits = m_edits[std::size_t(kind)];
    for (int i = 0; i < 3; ++i) {
        auto *edit = new QLineEdit(box);
        edit->setMaxLength(8);
        edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
        edit->setObjectName(QStringLiteral("Edt%1%2").arg(int(kind)).arg(names[i]));
        addRow(grid, i, 0, captions[i], edit);
        edits[std::size_t(i)] = edit;
    }
    auto *button = new QPushButton(QStringLiteral("Değiştir"), box);
    button->setObjectName(QStringLiteral("BtnDegistir%1").arg(int(kind)));
    grid->addWidget(button, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    m_buttons[std::size_t(kind)] = button;
    connect(button, &QPushButton::clicked, this, [this, kind] { change(kind); });
    return box;
}

std::array<QLineEdit *, 3> SecurityPage::edits(Kind kind) const
{
    return m_edits[std::size_t(kind)];
}

QPushButton *SecurityPage::changeButton(Kind kind) const
{
    return m_buttons[std::size_t(kind)];
}

void SecurityPage::entered()
{
    for (QLineEdit *edit : m_edits[std::size_t(Kind::RecordCorrection)])
        edit->clear();
}

void SecurityPage::change(Kind kind)
{
    const auto &e = m_edits[std::size_t(kind)];
    const CredentialChange::Outcome outcome =
        CredentialChange::change(m_settings, kind, e[0]->text(), e[1]->text(), e[2]->text());
    const QString caption = QStringLiteral("Şifre Değiştirme");
    if (outcome.changed) {
        context().prompter.information(caption, outcome.message);
        for (QLineEdit *edit : e)
            edit->clear();
        return;
    }
    context().prompter.error(caption, outcome.message);
    if (outcome.focus == CredentialChange::Focus::Current)
        e[0]->setFocus();
    else if (outcome.focus == CredentialChange::Focus::Repeat)
        e[2]->setFocus();
}
