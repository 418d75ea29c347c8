#include "definitions/ui/PersonPage.h"

#include "common/Money.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/NumberEdit.h"
#include "definitions/WageFigures.h"
#include "definitions/ui/DateLineEdit.h"
#include "definitions/ui/MoneyLineEdit.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/PersonnelPickLists.h"
#include "definitions/ui/PhotoLabel.h"
#include "punch/ui/CardNumberDelegate.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
using Kind = CodeTableSearch::Kind;

enum class Editor { Text, Number, Phone, Date, Code, Fixed, Money };

// One form row: caption, field, editor and, for pick lists, its list.
struct Row
{
    const char *caption;
    const char *field;
    Editor editor;
    int length = 0;   // text length, or the code list (Kind) for Code
    int fixedList = 0; // 1 marital, 2 sex, 3 blood group
};

// The left and right columns of the form, as the register shows them.
const Row LeftRows[] = {
    {"No:", "NO", Editor::Number, 9},
    {"Ad Soyad :", "ISIM", Editor::Text, 20},
    {"", "SOYAD", Editor::Text, 20},
    {"İş Başı :", "BASLANGIC", Editor::Date},
    {"SSK No:", "SSKNO", Editor::Text, 15},
    {"Departman :", "DEPARTMAN", Editor::Code, int(Kind::Department)},
    {"Alt Departman :", "ALTDEPARTMAN", Editor::Code, int(Kind::SubDepartment)},
    {"Tanımlar :", "AYAR", Editor::Code, int(Kind::Settings)},
    {"Çalışma Planı :", "CALISMA", Editor::Code, int(Kind::Calendar)},
    {"Mesai 1:", "MESAI1", Editor::Code, int(Kind::Shift)},
    {"Mesai 2:", "MESAI2", Editor::Code, int(Kind::Shift)},
    {"Mesai 3:", "MESAI3", Editor::Code, int(Kind::Shift)},
    {"Mesai 4:", "MESAI4", Editor::Code, int(Kind::Shift)},
    {"Kart No :", "KARTNO", Editor::Text, 10},
    {"Kart  ID:", "ID2", Editor::Text, 8},
    {"Sicil No :", "SICILNO", Editor::Text, 12},
};
const Row RightRows[] = {
    {"Doğum Yeri :", "DOGUM", Editor::Text, 20},
    {"Doğum Tarihi :", "DOGTARIH", Editor::Date},
    {"Ana Adı :", "ANA", Editor::Text, 15},
    {"Baba Adı :", "BABA", Editor::Text, 15},
    {"Vatandaşlık No :", "TCNO", Editor::Text, 15},
    {"Uyruk :", "UYRUK", Editor::Text, 15},
    {"Medeni Durum :", "MEDENI", Editor::Fixed, 0, 1},
    {"Cinsiyet :", "CINSIYET", Editor::Fixed, 0, 2},
    {"Kan Grubu :", "KAN", Editor::Fixed, 0, 3},
    {"Tel :", "TEL", Editor::Phone},
    {"Adres :", "ADRES", Editor::Text, 80},
    {"İşten Ayrılma :", "BITIS", Editor::Date},
    {"Görevi:", "Gorev", Editor::Text, 30},
    {"Aylık Ücret:", "Aylik", Editor::Money},
};

QStringList fixedList(int list)
{
    switch (list) {
    case 1:
        return PersonnelPickLists::maritalStates();
    case 2:
        return PersonnelPickLists::sexes();
    default:
        return PersonnelPickLists::bloodGroups();
    }
}
} // namespace

PersonPage::PersonPage(Database &db, const PeriodTableNames &names, Prompter &prompter, PersonRecordSource *source,
                       QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_source(source)
    , m_daily(new QLabel(this))
    , m_hourly(new QLabel(this))
    , m_counter(new QLabel(this))
    , m_terminalCard(new QLineEdit(this))
    , m_photo(new PhotoLabel(QSize(130, 150), this))
    // Alt+E is the "Geçiş" tab's.
    , m_addPhoto(new QPushButton(QStringLiteral("Ek&le..."), this))
    , m_removePhoto(new QPushButton(QStringLiteral("Sil"), this))
{
    setObjectName(QStringLiteral("TabGenel"));
    const auto build = [this](QGridLayout *grid, const auto &rows) {
        int r = 0;
        for (const Row &row : rows) {
            QWidget *editor = nullptr;
            switch (row.editor) {
            case Editor::Text: {
                auto *edit = new QLineEdit(this);
                edit->setMaxLength(row.length);
                editor = edit;
                break;
            }
            case Editor::Number:
                editor = new NumberEdit(row.length, 999999999, this);
                break;
            case Editor::Phone: {
                auto *edit = new QLineEdit(this);
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,15}")), edit));
                editor = edit;
                break;
            }
            case Editor::Date:
                editor = new DateLineEdit(this);
                break;
            case Editor::Code: {
                auto *box = new CodeComboBox({}, this);
                m_codeLists.append({box, row.length});
                editor = box;
                break;
            }
            case Editor::Fixed: {
                auto *box = new QComboBox(this);
                box->addItems(fixedList(row.fixedList));
                editor = box;
                break;
            }
            case Editor::Money:
                m_monthly = new MoneyLineEdit(this);
                editor = m_monthly;
                break;
            }
            const QString field = QString::fromLatin1(row.field);
            editor->setObjectName(QStringLiteral("Edt") + field);
            m_mapped.append({editor, field});
            if (field == QStringLiteral("SOYAD")) {
                // The surname sits beside the first name on the same row.
                auto *both = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(r - 1, 1)->layout());
                both->addWidget(editor);
                continue;
            }
            grid->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
            if (field == QStringLiteral("ISIM")) {
                auto *both = new QHBoxLayout;
                both->addWidget(editor);
                grid->addLayout(both, r, 1);
            } else if (field == QStringLiteral("ID2")) {
                // The card text and the number the terminals match side by
                // side: a card read on a terminal may have no text at all.
                auto *both = new QHBoxLayout;
                both->addWidget(editor);
                both->addWidget(new QLabel(QStringLiteral("Terminal:"), this));
                both->addWidget(m_terminalCard);
                grid->addLayout(both, r, 1);
            } else {
                grid->addWidget(editor, r, 1);
            }
            ++r;
        }
        return r;
    };
    auto *left = new QGridLayout;
    build(left, LeftRows);
    auto *right = new QGridLayout;
    const int rightCount = build(right, RightRows);
    auto *union_ = new QCheckBox(QStringLiteral("Sendikalı"), this);
    union_->setObjectName(QStringLiteral("EdtSendika"));
    m_mapped.append({union_, QStringLiteral("Sendika")});
    right->addWidget(union_, rightCount, 1);
    m_daily->setObjectName(QStringLiteral("LblGunluk"));
    m_hourly->setObjectName(QStringLiteral("LblSaatlik"));
    right->addWidget(new QLabel(QStringLiteral("Günlük:"), this), rightCount + 1, 0);
    right->addWidget(m_daily, rightCount + 1, 1);
    right->addWidget(new QLabel(QStringLiteral("Saatlik:"), this), rightCount + 2, 0);
    right->addWidget(m_hourly, rightCount + 2, 1);
    for (QLabel *figure : {m_daily, m_hourly})
        figure->setFrameShape(QFrame::StyledPanel);
    right->setRowStretch(rightCount + 3, 1);
    for (auto *box : findChildren<CodeComboBox *>())
        box->setMinimumWidth(170);
    m_settings = qobject_cast<CodeComboBox *>(control(QStringLiteral("AYAR")));

    m_terminalCard->setObjectName(QStringLiteral("EdtID"));
    m_terminalCard->setReadOnly(true);
    m_terminalCard->setFocusPolicy(Qt::NoFocus);
    m_terminalCard->setAlignment(Qt::AlignRight);
    m_terminalCard->setToolTip(QStringLiteral("Terminallerin eşlediği kart numarası; \"Kart  ID:\" kaydedilince güncellenir."));

    m_photo->setObjectName(QStringLiteral("Resim"));
    m_addPhoto->setObjectName(QStringLiteral("BtnResimEkle"));
    m_removePhoto->setObjectName(QStringLiteral("BtnResimSil"));
    auto *photoButtons = new QHBoxLayout;
    photoButtons->addWidget(m_addPhoto);
    photoButtons->addWidget(m_removePhoto);
    auto *counterBox = new QGroupBox(QStringLiteral("Personel Sayısı"), this);
    m_counter->setObjectName(QStringLiteral("LblSayac"));
    m_counter->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(counterBox))->addWidget(m_counter);
    auto *side = new QVBoxLayout;
    side->addWidget(m_photo);
    side->addLayout(photoButtons);
    side->addWidget(counterBox);
    side->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right);
    layout->addSpacing(12);
    layout->addLayout(side);

    connect(m_addPhoto, &QPushButton::clicked, this, &PersonPage::addPhoto);
    connect(m_removePhoto, &QPushButton::clicked, this, &PersonPage::removePhoto);
    connect(m_monthly, &QLineEdit::textEdited, this, &PersonPage::updateWage);
    connect(m_settings, &QComboBox::currentIndexChanged, this, &PersonPage::updateWage);
    connect(m_source, &FormRecordSource::recordShown, this, &PersonPage::showRecord);
    connect(m_source, &PersonRecordSource::countChanged, this, &PersonPage::updateCounter);
    m_source->checkControls = [this] { return controlProblem(); };
}

QWidget *PersonPage::control(const QString &field) const
{
    for (const auto &[widget, mapped] : m_mapped)
        if (mapped == field)
            return widget;
    return nullptr;
}

void PersonPage::open()
{
    for (const auto &[box, kind] : std::as_const(m_codeLists)) {
        const QSignalBlocker quiet(box);
        box->clear();
        for (const CodeComboBox::Entry &e : PersonnelPickLists::codes(m_db, m_names, Kind(kind)))
            box->addItem(e.text, e.code);
    }
    for (const auto &[widget, field] : std::as_const(m_mapped))
        m_source->addMapping(widget, field);
}

QString PersonPage::controlProblem() const
{
    for (const auto &[widget, field] : m_mapped) {
        if (auto *date = qobject_cast<DateLineEdit *>(widget); date && !date->isValidInput())
            return QStringLiteral("%1 diye bir tarih yok. Geçerli bir tarih giriniz.").arg(date->text());
        if (auto *money = qobject_cast<MoneyLineEdit *>(widget); money && !money->isValidInput())
            return QStringLiteral("Aylık ücret okunamadı: %1").arg(money->text());
    }
    return {};
}

void PersonPage::showRecord()
{
    m_terminalCard->setText(m_source->isEmpty() ? QString() : CardNumberDelegate::text(m_source->value(QStringLiteral("ID"))));
    m_photo->setPath(m_source->value(QStringLiteral("FOTO")).toString());
    m_removePhoto->setEnabled(!m_photo->path().isEmpty());
    m_addPhoto->setEnabled(!m_source->isEmpty());
    updateCounter();
    updateWage();
}

void PersonPage::updateCounter()
{
    m_counter->setText(QStringLiteral("%1 / %2").arg(m_source->position()).arg(m_source->count()));
}

void PersonPage::updateWage()
{
    if (m_source->isEmpty()) {
        m_daily->clear();
        m_hourly->clear();
        return;
    }
    const int settingsNo = m_settings->code().toInt();
    try {
        const int dayMinutes = settingsNo > 0 ? WageFigures::dayMinutesOf(m_db, settingsNo) : 0;
        const WageFigures figures =
            WageFigures::of(Money::fromUnits(m_monthly->units().toLongLong()), settingsNo, dayMinutes);
        m_daily->setText(figures.daily);
        m_hourly->setText(figures.hourly);
    } catch (const VeskError &e) {
        m_daily->setText(e.message());
        m_hourly->clear();
    }
}

void PersonPage::addPhoto()
{
    if (m_source->isEmpty())
        return;
    const QString file = m_prompter.openFileName(
        QStringLiteral("Resim Seç.."), QDir::currentPath(),
        QStringLiteral("Hepsi (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG (*.jpg *.jpeg);;Bitmap (*.bmp);;"
                       "Simge (*.ico);;Metafile (*.emf *.wmf)"));
    if (file.isEmpty())
        return;
    m_source->edit();
    m_source->setValue(QStringLiteral("FOTO"), QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    m_photo->setPath(file);
    m_removePhoto->setEnabled(true);
}

void PersonPage::removePhoto()
{
    if (m_prompter.question(QStringLiteral("Silme"), QStringLiteral("Bu personele ait resim silinecek!!!\n Emin misiniz?"),
                            Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        != Prompter::Yes)
        return;
    m_source->edit();
    m_source->setValue(QStringLiteral("FOTO"), QString());
    m_photo->setPath(QString());
    m_removePhoto->setEnabled(false);
}
