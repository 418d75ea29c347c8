#include "definitions/ui/TFrCoklu.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/FullHeightDelegate.h"
#include "definitions/BulkPersons.h"
#include "definitions/BulkSummary.h"
#include "definitions/ExtraPaymentKinds.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "definitions/ui/TFrmPerSec.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QWidget *page(const char *name, const QString &title, QLayout *body)
{
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(heading(title, w));
    layout->addLayout(body);
    layout->addStretch(1);
    return w;
}

QDateEdit *dateEdit(const char *name, const QDate &today)
{
    auto *e = new QDateEdit(today);
    e->setObjectName(QString::fromLatin1(name));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    // The bulk operations' bounds: a slip of the year cannot reach past them.
    e->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    return e;
}

QTimeEdit *timeEdit(const char *name, const QTime &time)
{
    auto *e = new QTimeEdit(time);
    e->setObjectName(QString::fromLatin1(name));
    e->setDisplayFormat(QStringLiteral("HH:mm"));
    return e;
}

// Digits and the decimal separator (and a minus where allowed).
QLineEdit *numberEdit(const char *name, bool allowMinus)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(allowMinus ? QStringLiteral("-?[0-9]*,?[0-9]*") : QStringLiteral("[0-9]*,?[0-9]*")), e));
    return e;
}

Money amountOf(const QLineEdit *edit)
{
    Money m;
    return Money::fromText(edit->text(), &m) ? m : Money();
}
} // namespace

TFrCoklu::TFrCoklu(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                   QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("TFrCoklu"));
    setWindowTitle(caption());
    m_shiftRows = BulkShift::load(m_db, m_settings.tableNames);
    m_leaveRows = BulkRun::leaveTypes(m_db);

    m_pages = new QStackedWidget(this);
    for (QWidget *p : {m_g1 = buildOperationPage(), m_g2 = buildPersonPage(), m_iz1 = buildLeavePage(),
                       m_uc1 = buildPaymentPage(), m_z1 = buildWagePage(), m_h1 = buildPunchPage(),
                       m_son = buildSummaryPage()})
        m_pages->addWidget(p);

    m_back = new QPushButton(QStringLiteral("Geri"), this);
    m_back->setObjectName(QStringLiteral("BtnGeri"));
    m_next = new QPushButton(QStringLiteral("İleri"), this);
    m_next->setObjectName(QStringLiteral("BtnIleri"));
    m_start = new QPushButton(QStringLiteral("Başlat"), this);
    m_start->setObjectName(QStringLiteral("BtnBaslat"));
    m_close = new QPushButton(QStringLiteral("Kapat"), this);
    m_close->setObjectName(QStringLiteral("BtnKapat"));
    m_next->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {m_back, m_next, m_start, m_close})
        buttons->addWidget(b);
    // Why "İleri" stays disabled on an input page.
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("LblSorun"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_problem);
    layout->addLayout(buttons);
    resize(520, 360);

    // The pages are changed by the buttons only.
    auto *ctrlTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    ctrlTab->setContext(Qt::WindowShortcut);

    connect(m_back, &QPushButton::clicked, this, &TFrCoklu::back);
    connect(m_next, &QPushButton::clicked, this, &TFrCoklu::next);
    connect(m_start, &QPushButton::clicked, this, &TFrCoklu::start);
    connect(m_close, &QPushButton::clicked, this, &TFrCoklu::reject);
    connect(&m_job, &BackgroundJob::ended, this, &TFrCoklu::runEnded);
    // Persons already done keep their change: each is its own transaction.
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_progressBar);
    m_guard->setStopQuestion(caption(), stopQuestion(), Prompter::No);
    showStep();
}

TFrCoklu::~TFrCoklu() = default;

QString TFrCoklu::caption()
{
    return QStringLiteral("Toplu İşlemler");
}

QStringList TFrCoklu::operationNames()
{
    return {QStringLiteral("İzin Ekleme"), QStringLiteral("Kazanç veya Kesinti Ekleme"),
            QStringLiteral("Ücret Ayarlaması"), QStringLiteral("Hareket")};
}

QWidget *TFrCoklu::buildOperationPage()
{
    m_operations = new QListWidget;
    m_operations->setObjectName(QStringLiteral("ListIslemler"));
    m_operations->addItems(operationNames());
    FullHeightDelegate::apply(m_operations);
    m_operations->setCurrentRow(0);
    auto *body = new QVBoxLayout;
    body->addWidget(new QLabel(QStringLiteral("İşlemler")));
    body->addWidget(m_operations);
    return page("G1", QStringLiteral("Yapmak istediğiniz toplu işlemi seçiniz "), body);
}

QWidget *TFrCoklu::buildPersonPage()
{
    auto *box = new QGroupBox(QStringLiteral("Personel Seçimi"));
    m_all = new QRadioButton(QStringLiteral("Tüm personel"), box);
    m_all->setObjectName(QStringLiteral("RbTum"));
    m_selected = new QRadioButton(QStringLiteral("Seçtiklerim"), box);
    m_selected->setObjectName(QStringLiteral("RbSecilen"));
    m_selected->setChecked(true);
    m_select = new QPushButton(QStringLiteral("&Seç"), box);
    m_select->setObjectName(QStringLiteral("BtnSec"));
    auto *rows = new QVBoxLayout(box);
    rows->addWidget(m_all);
    auto *selectedRow = new QHBoxLayout;
    selectedRow->addWidget(m_selected);
    selectedRow->addWidget(m_select);
    selectedRow->addStretch(1);
    rows->addLayout(selectedRow);
    connect(m_all, &QRadioButton::toggled, this, &TFrCoklu::updateButtons);
    connect(m_select, &QPushButton::clicked, this, &TFrCoklu::chooseSelection);
    auto *body = new QVBoxLayout;
    body->addWidget(box);
    return page("G2", QStringLiteral("İşlemin uygulanacağı personeli seçiniz"), body);
}

QWidget *TFrCoklu::buildLeavePage()
{
    const QDate today = m_clock.today().date();
    m_leaveStartDate = dateEdit("DtBaslangic", today);
    m_leaveStartTime = timeEdit("TmBaslangic", QTime(8, 0));
    m_leaveEndDate = dateEdit("DtBitis", today);
    m_leaveEndTime = timeEdit("TmBitis", QTime(18, 0));
    m_leaveType = new QComboBox;
    m_leaveType->setObjectName(QStringLiteral("CbIzin"));
    for (const auto &[no, name] : std::as_const(m_leaveRows))
        m_leaveType->addItem(name, no);
    if (m_leaveRows.isEmpty()) {
        m_leaveType->addItem(QStringLiteral("İzin Tanımı yapılmamış..."));
        m_leaveType->setEnabled(false);
    }
    auto pair = [](QWidget *a, QWidget *b) {
        auto *row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        row->addStretch(1);
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Başlangıç :"), pair(m_leaveStartDate, m_leaveStartTime));
    form->addRow(QStringLiteral("Bitiş :"), pair(m_leaveEndDate, m_leaveEndTime));
    form->addRow(QStringLiteral("İzin :"), m_leaveType);
    for (auto *e : {m_leaveStartDate, m_leaveEndDate})
        connect(e, &QDateEdit::dateChanged, this, &TFrCoklu::updateButtons);
    for (auto *e : {m_leaveStartTime, m_leaveEndTime})
        connect(e, &QTimeEdit::timeChanged, this, &TFrCoklu::updateButtons);
    return page("Iz1", QStringLiteral("İzin tarihlerini ve izini seçiniz "), form);
}

QWidget *TFrCoklu::buildPaymentPage()
{
    m_paymentDate = dateEdit("DtTarih", m_clock.today().date());
    m_paymentKind = new QComboBox;
    m_paymentKind->setObjectName(QStringLiteral("CbTur"));
    for (const ExtraPaymentKinds::Kind &k : ExtraPaymentKinds::all())
        m_paymentKind->addItem(k.text, k.code);
    m_amount = numberEdit("EdTutar", false);
    m_description = new QLineEdit;
    m_description->setObjectName(QStringLiteral("EdAciklama"));
    m_description->setMaxLength(30);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih :"), m_paymentDate);
    form->addRow(QStringLiteral("Tür :"), m_paymentKind);
    form->addRow(QStringLiteral("Tutar:"), m_amount);
    form->addRow(QStringLiteral("Açıklama:"), m_description);
    connect(m_amount, &QLineEdit::textChanged, this, &TFrCoklu::updateButtons);
    connect(m_paymentDate, &QDateEdit::dateChanged, this, &TFrCoklu::updateButtons);
    return page("Uc1", QStringLiteral("Ücret bilgilerini giriniz"), form);
}

QWidget *TFrCoklu::buildWagePage()
{
    m_byRate = new QRadioButton(QStringLiteral("Ücret artış oranı: ( % )"));
    m_byRate->setObjectName(QStringLiteral("RbOran"));
    m_byRate->setChecked(true);
    m_byNewWage = new QRadioButton(QStringLiteral("Yeni Ücret:"));
    m_byNewWage->setObjectName(QStringLiteral("RbYeniUcret"));
    m_rate = numberEdit("EdOran", true);
    m_newWage = numberEdit("EdYeniUcret", true);
    m_newWage->setEnabled(false);
    auto *form = new QFormLayout;
    form->addRow(m_byRate, m_rate);
    form->addRow(m_byNewWage, m_newWage);
    connect(m_byRate, &QRadioButton::toggled, this, [this](bool rate) {
        m_rate->setEnabled(rate);
        m_newWage->setEnabled(!rate);
        updateButtons();
    });
    for (QLineEdit *e : {m_rate, m_newWage})
        connect(e, &QLineEdit::textChanged, this, &TFrCoklu::updateButtons);
    return page("Z1", QStringLiteral("Ücret ayarlaması için seçim yapınız"), form);
}

QWidget *TFrCoklu::buildPunchPage()
{
    const QDate today = m_clock.today().date();
    m_punchFrom = dateEdit("DtHarBaslangic", today);
    m_punchTo = dateEdit("DtHarBitis", today);
    m_shift = new QComboBox;
    m_shift->setObjectName(QStringLiteral("CbMesai"));
    for (const BulkShift &s : std::as_const(m_shiftRows))
        m_shift->addItem(s.name, s.no);
    if (m_shiftRows.isEmpty()) {
        m_shift->addItem(QStringLiteral("Mesai Tanımı yapılmamış..."));
        m_shift->setEnabled(false);
    }
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Başlangıç :"), m_punchFrom);
    form->addRow(QStringLiteral("Bitiş :"), m_punchTo);
    form->addRow(QStringLiteral("Mesai :"), m_shift);
    for (auto *e : {m_punchFrom, m_punchTo})
        connect(e, &QDateEdit::dateChanged, this, &TFrCoklu::updateButtons);
    return page("H1", QStringLiteral("Eklemek istediğiniz hareketleri belirtiniz "), form);
}

QWidget *TFrCoklu::buildSummaryPage()
{
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("LblOzet"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_persons = new QLabel;
    m_persons->setObjectName(QStringLiteral("LblKisiler"));
    m_persons->setWordWrap(true);
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    auto *body = new QVBoxLayout;
    body->addWidget(m_summary, 1);
    body->addWidget(m_persons);
    body->addWidget(m_progressBar);
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("Son"));
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(body);
    return w;
}

QWidget *TFrCoklu::inputPage() const
{
    switch (m_operations->currentRow()) {
    case 1:
        return m_uc1;
    case 2:
        return m_z1;
    case 3:
        return m_h1;
    default:
        return m_iz1;
    }
}

QString TFrCoklu::pageName() const
{
    return m_pages->currentWidget()->objectName();
}

BulkRequest TFrCoklu::request() const
{
    BulkRequest r;
    r.operation = BulkOperation(std::max(0, m_operations->currentRow()));
    r.persons = m_all->isChecked() ? BulkPersonChoice::All : BulkPersonChoice::Selected;
    r.leaveStart = Moment::fromDateTime(m_leaveStartDate->date(), m_leaveStartTime->time());
    r.leaveEnd = Moment::fromDateTime(m_leaveEndDate->date(), m_leaveEndTime->time());
    r.leaveType = m_leaveType->currentData().toInt();
    r.paymentDate = m_paymentDate->date();
    r.paymentKind = m_paymentKind->currentData().toInt();
    r.amount = amountOf(m_amount);
    r.description = m_description->text();
    r.byRate = m_byRate->isChecked();
    r.rate = amountOf(m_rate);
    r.newWage = amountOf(m_newWage);
    r.punchFrom = m_punchFrom->date();
    r.punchTo = m_punchTo->date();
    r.shift = m_shift->currentData().toInt();
    return r;
}

int TFrCoklu::selectionCount() const
{
    try {
        return int(BulkPersons::recordKeys(m_db, m_settings.tableNames, BulkPersonChoice::Selected).size());
    } catch (const VeskError &) {
        return 0;
    }
}

bool TFrCoklu::canGoOn() const
{
    const QWidget *current = m_pages->currentWidget();
    if (current == m_g2)
        return m_all->isChecked() || selectionCount() > 0;
    if (current == m_iz1)
        return !m_leaveRows.isEmpty() && request().error().isEmpty();
    if (current == m_uc1)
        return !m_amount->text().isEmpty() && request().error().isEmpty();
    if (current == m_z1) {
        const QLineEdit *active = m_byRate->isChecked() ? m_rate : m_newWage;
        return !active->text().isEmpty() && request().error().isEmpty();
    }
    if (current == m_h1)
        return !m_shiftRows.isEmpty() && request().error().isEmpty();
    return true;
}

QString TFrCoklu::pageProblem() const
{
    const QWidget *current = m_pages->currentWidget();
    if (current != m_iz1 && current != m_uc1 && current != m_z1 && current != m_h1)
        return {};
    // Digits the money columns cannot hold read as no amount at all.
    const QLineEdit *amount = current == m_uc1 ? m_amount
        : current == m_z1                      ? (m_byRate->isChecked() ? m_rate : m_newWage)
                                               : nullptr;
    Money parsed;
    const bool hasDigits = amount && std::any_of(amount->text().cbegin(), amount->text().cend(),
                                                 [](QChar c) { return c.isDigit(); });
    if (hasDigits && !Money::fromText(amount->text(), &parsed))
        return QStringLiteral("Tutar en çok %1 olabilir.").arg(BulkRequest::largestAmountText());
    return request().error();
}

void TFrCoklu::updateButtons()
{
    m_problem->setText(pageProblem());
    const bool last = m_step == 3;
    // Return presses "Başlat" on the summary page, "İleri" before it.
    m_next->setDefault(!last);
    m_start->setDefault(last);
    m_select->setEnabled(m_selected->isChecked() && !isRunning());
    m_back->setEnabled(m_step > 0 && !isRunning());
    m_next->setEnabled(!last && !isRunning() && canGoOn());
    m_start->setEnabled(last && !isRunning());
}

void TFrCoklu::showStep()
{
    QWidget *pages[] = {m_g1, m_g2, inputPage(), m_son};
    m_pages->setCurrentWidget(pages[m_step]);
    updateButtons();
}

void TFrCoklu::next()
{
    if (m_step >= 3 || !canGoOn())
        return;
    if (m_step == 2) {
        m_summary->setText(summaryText());
        m_persons->setText(personsText());
    }
    ++m_step;
    showStep();
}

void TFrCoklu::back()
{
    if (m_step == 0 || isRunning())
        return;
    --m_step;
    showStep();
}

QString TFrCoklu::summaryText() const
{
    const BulkRequest r = request();
    switch (r.operation) {
    case BulkOperation::Leave:
        return BulkSummary::leave(r, m_leaveType->currentText());
    case BulkOperation::ExtraPayment:
        return BulkSummary::extraPayment(r);
    case BulkOperation::WageAdjustment:
        return BulkSummary::wage(r);
    case BulkOperation::Punches: {
        const BulkShift &s = m_shiftRows.at(std::max(0, m_shift->currentIndex()));
        return BulkSummary::punches(r, s.start, s.end);
    }
    }
    return {};
}

QString TFrCoklu::personsText() const
{
    // A selection may still hold persons chosen for another day's work.
    constexpr int Shown = 5;
    const BulkPersonChoice choice = request().persons;
    try {
        return BulkSummary::persons(BulkPersons::recordKeys(m_db, m_settings.tableNames, choice).size(),
                                    BulkPersons::firstNames(m_db, m_settings.tableNames, choice, Shown));
    } catch (const VeskError &e) {
        return e.message();
    }
}

void TFrCoklu::chooseSelection()
{
    try {
        TFrmPerSec dialog(m_db, m_settings, m_prompter, this);
        if (dialog.exec() == QDialog::Accepted)
            dialog.applyChanges();
    } catch (const VeskError &e) {
        m_prompter.error(caption(), e.message());
    }
    updateButtons();
}

void TFrCoklu::start()
{
    if (isRunning() || m_step != 3)
        return;
    const BulkRequest r = request();
    const QString error = r.error();
    if (!error.isEmpty()) {
        m_prompter.warning(caption(), error);
        return;
    }
    m_outcome = {};
    // The run opens its own connection on the worker thread.
    m_job.start([this, dataFile = m_settings.dataFile(), rootFile = m_settings.rootFile(),
                 names = m_settings.tableNames, r](Progress &progress) {
        Database db(dataFile, rootFile);
        m_outcome = BulkRun(db, names).run(r, &progress);
    });
    m_pages->setEnabled(false);
    setCursor(Qt::WaitCursor);
    updateButtons();
    m_close->setEnabled(false);
}

void TFrCoklu::runEnded(const QString &error)
{
    m_pages->setEnabled(true);
    m_close->setEnabled(true);
    unsetCursor();
    if (!error.isEmpty())
        m_prompter.error(caption(), error);
    else if (m_outcome.cancelled)
        m_prompter.information(caption(), QStringLiteral("İşlem durduruldu: %1 personel işlendi.").arg(m_outcome.persons));
    else
        m_prompter.information(caption(), BulkSummary::completed(m_outcome.skipped, m_outcome.firstError));
    m_progressBar->setValue(0);
    updateButtons();
    m_start->setEnabled(false);
    Q_EMIT runFinished();
}

void TFrCoklu::reject()
{
    if (m_guard->mayClose())
        QDialog::reject();
}

QString TFrCoklu::stopQuestion()
{
    return QStringLiteral("İşlem durdurulsun mu?\nİşlenen personelin kayıtları kalır.");
}
