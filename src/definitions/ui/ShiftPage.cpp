#include "definitions/ui/ShiftPage.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/CodeComboBox.h"
#include "common/ui/NumberEdit.h"
#include "common/ui/TimeLineEdit.h"
#include "definitions/ShiftOptions.h"
#include "definitions/ui/DefinitionLists.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/TableSchemas.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QGroupBox *group(const QString &caption, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    new QGridLayout(box);
    return box;
}

QGridLayout *gridOf(QGroupBox *box)
{
    return static_cast<QGridLayout *>(box->layout());
}
} // namespace

ShiftPage::ShiftPage(Context context, QWidget *parent)
    : DefinitionsPage(context, parent)
{
    setObjectName(QStringLiteral("PageMesai"));
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i] = new QCheckBox(ShiftOptions::captions().at(qsizetype(i)), this);
        m_options[i]->setObjectName(QStringLiteral("ChkSecenek%1").arg(ShiftOptions::Bits[i]));
    }
    auto *no = new NumberEdit(7, 32767, this);
    no->setObjectName(QStringLiteral("EdtNo"));
    auto *name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("EdtAd"));
    name->setMaxLength(30);
    m_duplicate = new QPushButton(QStringLiteral("&Çoğalt"), this);
    m_duplicate->setObjectName(QStringLiteral("BtnCogalt"));
    map(no, "No");
    map(name, "Ad");

    QLayout *head = headRow(no, name, m_duplicate);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(generalTab(), QStringLiteral("&Genel"));
    m_tabs->addTab(deductionsTab(), QStringLiteral("&Kesintiler"));
    m_tabs->addTab(premiumTab(), QStringLiteral("&Primler"));
    m_tabs->addTab(saturdayTab(), QStringLiteral("&Cumartesi Mesaisi"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(m_tabs, 1);

    connectDuplicate(m_duplicate, &m_source);
}

void ShiftPage::map(QWidget *control, const char *field)
{
    control->setObjectName(QStringLiteral("Edt") + QString::fromLatin1(field));
    m_mappings.append({control, QString::fromLatin1(field)});
}

QWidget *ShiftPage::generalTab()
{
    auto *page = new QWidget(this);
    auto *times = group(QStringLiteral("Mesai Tanımları"), page);
    const std::pair<const char *, const char *> timeFields[] = {
        {"Başlangıç :", "BasMesai"},
        {"Bitiş :", "BitMesai"},
        {"Yemek Başlangıcı :", "BasYemek"},
        {"Yemek Bitişi :", "BitYemek"},
    };
    int row = 0;
    for (const auto &[caption, field] : timeFields) {
        auto *edit = new TimeLineEdit(page);
        addRow(gridOf(times), row++, 0, QString::fromUtf8(caption), edit);
        map(edit, field);
    }
    auto *restDay = new CodeComboBox(DefinitionLists::weekdays(), page);
    auto *contractual = new CodeComboBox(DefinitionLists::weekdays(), page);
    auto *dayChoice = new CodeComboBox(DefinitionLists::shiftDay(), page);
    auto *halfDay = new TimeLineEdit(page);
    addRow(gridOf(times), 0, 2, QStringLiteral("Akdi Tatil  :"), contractual);
    addRow(gridOf(times), 1, 2, QStringLiteral("Hafta Tatili :"), restDay);
    addRow(gridOf(times), 2, 2, QStringLiteral("Vardiya Gün Seçimi :"), dayChoice);
    addRow(gridOf(times), 3, 2, QStringLiteral("Yarım Gün Resmi Tatil Süresi :"), halfDay);
    map(contractual, "Tatil1");
    map(restDay, "HHT");
    map(dayChoice, "VarGunSec");
    map(halfDay, "YarimTatilHak");

    auto *tolerances = group(QStringLiteral("Toleranslar:"), page);
    const std::pair<const char *, const char *> toleranceFields[] = {
        {"Erken Giriş :", "GirTol-"}, {"Geç Giriş :", "GirTol+"}, {"Erken Çıkış :", "CikTol-"}, {"Geç Çıkış :", "CikTol+"}};
    row = 0;
    for (const auto &[caption, field] : toleranceFields) {
        auto *edit = new NumberEdit(5, 32767, page);
        addRow(gridOf(tolerances), row++, 0, QString::fromUtf8(caption), edit);
        map(edit, field);
    }

    auto *overtime = group(QStringLiteral("Fazla Mesailer:"), page);
    const std::pair<const char *, const char *> overtimeFields[] = {{"Normal :", "NormalFazla"},
                                                                    {"Akdi Tatil :", "Tatil1Fazla"},
                                                                    {"Hafta Tatili :", "HHT_Fazla"},
                                                                    {"Resmi Tatil :", "HRT_Fazla"},
                                                                    {"Dini Bayram :", "DB_Fazla"}};
    row = 0;
    for (const auto &[caption, field] : overtimeFields) {
        auto *box = new CodeComboBox(DefinitionLists::overtimeClasses(), page);
        addRow(gridOf(overtime), row++, 0, QString::fromUtf8(caption), box);
        map(box, field);
    }

    auto *grid = new QGridLayout(page);
    grid->addWidget(times, 0, 0, 1, 2);
    grid->addWidget(tolerances, 1, 0);
    grid->addWidget(overtime, 1, 1);
    grid->addWidget(m_options[7], 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget *ShiftPage::deductionsTab()
{
    auto *page = new QWidget(this);
    auto *meals = group(QStringLiteral("Fazla Mesaide Yemek Kesintisi"), page);
    for (int i = 1; i <= 3; ++i) {
        auto *work = new TimeLineEdit(page);
        auto *cut = new TimeLineEdit(page);
        gridOf(meals)->addWidget(new QLabel(QStringLiteral("%1. Kesinti").arg(i), page), i - 1, 0);
        addRow(gridOf(meals), i - 1, 1, QStringLiteral("Çalışma Süresi :"), work);
        addRow(gridOf(meals), i - 1, 3, QStringLiteral("Kesinti :"), cut);
        m_mappings.append({work, QStringLiteral("FMYmkSure%1").arg(i)});
        m_mappings.append({cut, QStringLiteral("FMYmkKes%1").arg(i)});
        work->setObjectName(QStringLiteral("EdtFMYmkSure%1").arg(i));
        cut->setObjectName(QStringLiteral("EdtFMYmkKes%1").arg(i));
    }
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(meals);
    for (int index : {2, 3, 4})
        layout->addWidget(m_options[std::size_t(index)]);
    layout->addStretch();
    return page;
}

QWidget *ShiftPage::premiumTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    const struct
    {
        const char *caption, *start, *end, *rate;
        int mealBox, overtimeBox;
    } premiums[] = {{"1. Prim", "Prim1Bas", "Prim1Bit", "Prim1Yuzde", 0, 5}, {"2. Prim", "Prim2Bas", "Prim2Bit", "PrimYuzde", 1, 6}};
    for (const auto &p : premiums) {
        auto *box = group(QString::fromUtf8(p.caption), page);
        auto *start = new TimeLineEdit(page);
        auto *end = new TimeLineEdit(page);
        auto *rate = new QDoubleSpinBox(page);
        rate->setRange(0, 1000);
        rate->setDecimals(2);
        addRow(gridOf(box), 0, 0, QStringLiteral("Prim Başlangıç Saati :"), start);
        addRow(gridOf(box), 1, 0, QStringLiteral("Prim Bitiş Saati :"), end);
        addRow(gridOf(box), 2, 0, QStringLiteral("Prim Oranı ( % ) :"), rate);
        gridOf(box)->addWidget(m_options[std::size_t(p.mealBox)], 0, 2);
        gridOf(box)->addWidget(m_options[std::size_t(p.overtimeBox)], 1, 2);
        map(start, p.start);
        map(end, p.end);
        map(rate, p.rate);
        layout->addWidget(box);
    }
    layout->addStretch();
    return page;
}

QWidget *ShiftPage::saturdayTab()
{
    auto *page = new QWidget(this);
    auto *box = group(QStringLiteral("Cumartesi Yarım Gün Çalışması"), page);
    const std::pair<const char *, const char *> fields[] = {{"Başlangıç :", "1/2CmtsBasMes"},
                                                            {"Bitiş :", "1/2CmtsBitMes"},
                                                            {"Yemek Başlangıcı :", "1/2CmtsBasYmk"},
                                                            {"Yemek Bitişi :", "1/2CmtsBitYmk"}};
    int row = 0;
    for (const auto &[caption, field] : fields) {
        auto *edit = new TimeLineEdit(page);
        addRow(gridOf(box), row++, 0, QString::fromUtf8(caption), edit);
        m_mappings.append({edit, QString::fromLatin1(field)});
        edit->setObjectName(QStringLiteral("EdtCmts%1").arg(row));
    }
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

void ShiftPage::open()
{
    DefinitionRecordSource::Rules rules;
    rules.numbering = DefinitionNumbers::Kind::Shift;
    rules.zeroNumberMessage = QStringLiteral("'Mesai No' sıfır olamaz");
    rules.emptyNameMessage = QStringLiteral("'Ad' sahası boş olamaz.");
    rules.deleteCaption = QStringLiteral("Silme");
    rules.deleteText = QStringLiteral("Kayıt silinecek !!!\n Emin misiniz?");
    m_source = new DefinitionRecordSource(context().db, context().names.shifts(), TableSchemas::mesai(), rules,
                                          context().prompter, this);
    for (const auto &[control, field] : std::as_const(m_mappings))
        m_source->addMapping(control, field);
    for (QCheckBox *box : m_options)
        m_source->watch(box);
    connect(m_source, &FormRecordSource::recordShown, this, &ShiftPage::showOptions);
    m_source->onBeforePost = [this](int row) {
        bool ticked[8];
        for (std::size_t i = 0; i < 8; ++i)
            ticked[i] = m_options[i]->isChecked();
        QSqlTableModel *model = m_source->model();
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("Secenekler"))), ShiftOptions::pack(ticked));
        return true;
    };
    m_source->first();
}

void ShiftPage::showOptions()
{
    const int secenekler = m_source->value(QStringLiteral("Secenekler")).toInt();
    for (std::size_t i = 0; i < 8; ++i)
        m_options[i]->setChecked(ShiftOptions::isSet(secenekler, int(i)));
}

RecordSource *ShiftPage::recordSource() const
{
    return m_source;
}

std::function<void()> ShiftPage::findCommand()
{
    return [this] { find(CodeTableSearch::Kind::Shift, m_source); };
}
