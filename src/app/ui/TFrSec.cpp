#include "app/ui/TFrSec.h"

#include "common/Prompter.h"
#include "common/ui/FolderChooser.h"

#include <QDir>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFrSec::TFrSec(Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_data(new QLineEdit(this))
    , m_net(new QLineEdit(this))
    , m_company(new QLineEdit(this))
    , m_payroll(new QLineEdit(this))
    , m_server(new QLineEdit(this))
    , m_test(new QPushButton(QStringLiteral("Bağlantıyı Sına"), this))
    , m_testResult(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Seçenekler"));
    setMinimumWidth(520);
    auto *grid = new QGridLayout;
    int row = 0;
    for (auto [caption, edit] : {std::pair{QStringLiteral("Verilerin Depolandığı Dizin"), m_data},
                                 std::pair{QStringLiteral("Ağ Dosyası Dizini:"), m_net}}) {
        auto *browse = new QToolButton(this);
        browse->setText(QStringLiteral("..."));
        connect(browse, &QToolButton::clicked, this, [this, field = edit] { chooseFolder(field); });
        grid->addWidget(new QLabel(caption, this), row, 0, 1, 2);
        grid->addWidget(edit, row + 1, 0);
        grid->addWidget(browse, row + 1, 1);
        row += 2;
    }
    m_data->setObjectName(QStringLiteral("EdtVeriTabani"));
    m_net->setObjectName(QStringLiteral("EdtNetFileDir"));
    m_company->setObjectName(QStringLiteral("EdtSirketAdi"));
    m_payroll->setObjectName(QStringLiteral("EdtDosya"));
    grid->addWidget(new QLabel(QStringLiteral("Raporlarda Yazılacak Şirket Adı:"), this), row, 0, 1, 2);
    grid->addWidget(m_company, row + 1, 0, 1, 2);
    row += 2;
    auto *browsePayroll = new QToolButton(this);
    browsePayroll->setText(QStringLiteral("..."));
    browsePayroll->setObjectName(QStringLiteral("BtnDosya"));
    connect(browsePayroll, &QToolButton::clicked, this, &TFrSec::choosePayrollFile);
    grid->addWidget(new QLabel(QStringLiteral("Bordro Aktarım Dosyası:"), this), row, 0, 1, 2);
    grid->addWidget(m_payroll, row + 1, 0);
    grid->addWidget(browsePayroll, row + 1, 1);
    row += 2;
    m_server->setObjectName(QStringLiteral("EdtSunucu"));
    m_server->setPlaceholderText(QStringLiteral("Boş: yerel dosyalar; ör. postgresql://vesk@sunucu:5432/vesk"));
    m_test->setObjectName(QStringLiteral("BtnBaglantiyiSina"));
    m_testResult->setObjectName(QStringLiteral("LblBaglanti"));
    m_testResult->setWordWrap(true);
    connect(m_test, &QPushButton::clicked, this, &TFrSec::testConnection);
    connect(&m_job, &BackgroundJob::ended, this, [this](const QString &error) {
        m_testResult->setText(error.isEmpty() ? m_checkText : error);
        m_test->setEnabled(true);
    });
    grid->addWidget(new QLabel(QStringLiteral("Veritabanı Sunucusu (yeniden başlatınca geçerli):"), this), row, 0, 1, 2);
    grid->addWidget(m_server, row + 1, 0);
    grid->addWidget(m_test, row + 1, 1);
    grid->addWidget(m_testResult, row + 2, 0, 1, 2);
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TFrSec::setFolders(const QString &dataFolder, const QString &netFolder)
{
    m_data->setText(dataFolder);
    m_net->setText(netFolder);
}

QString TFrSec::dataFolder() const
{
    return m_data->text();
}

QString TFrSec::netFolder() const
{
    return m_net->text();
}

void TFrSec::setReportSettings(const QString &companyName, const QString &payrollFile)
{
    m_company->setText(companyName);
    m_payroll->setText(QDir::toNativeSeparators(payrollFile));
}

QString TFrSec::companyName() const
{
    return m_company->text().trimmed();
}

QString TFrSec::payrollFile() const
{
    return QDir::fromNativeSeparators(m_payroll->text().trimmed());
}

void TFrSec::choosePayrollFile()
{
    const QString name = m_prompter.saveFileName(windowTitle(), payrollFile(),
                                                 QStringLiteral("Metin dosyası (*.txt);;Tüm dosyalar (*)"));
    if (!name.isEmpty())
        m_payroll->setText(QDir::toNativeSeparators(name));
}

void TFrSec::chooseFolder(QLineEdit *edit)
{
    const QString folder = FolderChooser::choose(m_prompter, windowTitle(), edit->text(), QStringLiteral("VeriTabanı"));
    if (!folder.isEmpty())
        edit->setText(folder);
}

void TFrSec::setServerAddress(const QString &address)
{
    m_server->setText(address);
    m_testResult->clear();
}

QString TFrSec::serverAddress() const
{
    return m_server->text().trimmed();
}

void TFrSec::testConnection()
{
    if (!m_check || serverAddress().isEmpty()) {
        m_testResult->setText(QStringLiteral("Sunucu adresi boş: tablolar bu bilgisayardaki dosyalarda."));
        return;
    }
    m_test->setEnabled(false);
    m_testResult->setText(QStringLiteral("Bağlantı deneniyor..."));
    m_job.start([this, address = serverAddress(), check = m_check](Progress &) { m_checkText = check(address); });
}
