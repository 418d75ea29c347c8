#include "definitions/ui/SettingsPage.h"

#include "common/Money.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/NumberEdit.h"
#include "common/ui/TimeLineEdit.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/SqlValue.h"
#include "store/TableSchemas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace SettingsPacking;

namespace {
const QString ErrorCaption = QStringLiteral("Hata");

struct WageClass
{
    const char *caption, *amount, *percent, *same;
};
constexpr WageClass kWages[6] = {
    {"Hafta içi Fazla Mesai :", "Fazla1Ucret", "Fz1UcrOran", "Fz1UcrSec"},
    {"Haftasonu Fazla Mesai :", "Fazla2Ucret", "Fz2UcrOran", "Fz2UcrSec"},
    {"Resmi Tatil Fazla Mesai :", "Fazla3Ucret", "Fz3UcrOran", "Fz3UcrSec"},
    {"Akdi Tatil Fazla Mesai :", "Fazla4Ucret", "Fz4UcrOran", "Fz4UcrSec"},
    {"Prim :", "PrimUcr", "PrimUcrOran", "PrmUcrSec"},
    {"Ücretli İzin", "IzinUcret", "IzinUcrOran", "IznUcrSec"},
};

QString latin(const char *s)
{
    return QString::fromLatin1(s);
}

QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

void setField(QSqlTableModel *model, int row, const QString &field, const QVariant &value)
{
    model->setData(model->index(row, model->fieldIndex(field)), value);
}
} // namespace

SettingsPage::SettingsPage(Context context, QWidget *parent)
    : DefinitionsPage(context, parent)
    , m_tabs(new QTabWidget(this))
    , m_duplicate(new QPushButton(QStringLiteral("Çoğalt"), this))
{
    setObjectName(QStringLiteral("PageAyarlar"));
    m_duplicate->setObjectName(QStringLiteral("BtnCogalt"));
    auto *no = new NumberEdit(5, 32767, this);
    auto *name = new QLineEdit(this);
    name->setMaxLength(20);
    map(no, QStringLiteral("No"));
    map(name, QStringLiteral("Ad"));
    QLayout *head = headRow(no, name, m_duplicate);

    m_tabs->addTab(roundingTab(), QStringLiteral("&Yuvarlamalar"));
    m_tabs->addTab(restDayTab(), QStringLiteral("&Hafta Tatili Haketme"));
    m_tabs->addTab(durationsTab(), QStringLiteral("&Süreler"));
    m_tabs->addTab(sskTab(), QStringLiteral("SS&K"));
    m_tabs->addTab(leaveTab(), QStringLiteral("&İzin"));
    m_tabs->addTab(completionTab(), QStringLiteral("&Mesai Tamamla"));
    m_tabs->addTab(payrollTab(), QStringLiteral("Bordro"));
    m_tabs->addTab(annualLeaveTab(), QStringLiteral("Yıllık İzin"));
    m_tabs->addTab(otherTab(), QStringLiteral("&Diğer"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(m_tabs, 1);

    connectDuplicate(m_duplicate, &m_source);
    enableGroups();
    enableWages();
}

void SettingsPage::map(QWidget *control, const QString &field)
{
    control->setObjectName(QStringLiteral("Edt") + field);
    m_mappings.append({control, field});
}

QCheckBox *SettingsPage::option(Option bit, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("ChkSecenek%1").arg(int(bit)));
    m_options[int(bit)] = box;
    m_plain.append(box);
    return box;
}

QCheckBox *SettingsPage::optionBox(Option bit) const
{
    const auto it = m_options.find(int(bit));
    return it == m_options.end() ? nullptr : it->second;
}

QWidget *SettingsPage::roundingTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    const auto roundingGroup = [&](Option bit, const QString &caption, bool entry) {
        auto *box = new QGroupBox(page);
        auto *grid = new QGridLayout(box);
        grid->addWidget(option(bit, caption, box), 0, 0, 1, 3);
        const char *entryRows[4][3] = {{"1 ile", "Giris0", "arasını saat başına"},
                                       {"16 ile", "Giris15", "arasını çeyrek geçeye"},
                                       {"31 ile", "Giris30", "arasını buçuğa"},
                                       {"46 ile", "Giris45", "arasını çeyrek kalaya"}};
        const char *exitRows[4][2] = {{"Cikis15", "ile 14 arasını çeyrek geçeye"},
                                      {"Cikis30", "ile 29 arasını buçuğa"},
                                      {"Cikis45", "ile 44 arasını çeyrek kalaya"},
                                      {"Cikis60", "ile 59 arasını saat başına"}};
        for (int r = 0; r < 4; ++r) {
            auto *edit = new NumberEdit(2, 99, box);
            if (entry) {
                grid->addWidget(new QLabel(utf8(entryRows[r][0]), box), r + 1, 0);
                grid->addWidget(edit, r + 1, 1);
                grid->addWidget(new QLabel(utf8(entryRows[r][2]), box), r + 1, 2);
                map(edit, latin(entryRows[r][1]));
            } else {
                grid->addWidget(edit, r + 1, 0);
                grid->addWidget(new QLabel(utf8(exitRows[r][1]), box), r + 1, 1, 1, 2);
                map(edit, latin(exitRows[r][0]));
            }
        }
        return box;
    };
    m_entryGroup = roundingGroup(FirstRoundingIn, QStringLiteral("Giriş"), true);
    m_exitGroup = roundingGroup(FirstRoundingOut, QStringLiteral("Çıkış"), false);

    m_lastGroup = new QGroupBox(QStringLiteral("Son Yuvarlama"), page);
    auto *last = new QGridLayout(m_lastGroup);
    last->addWidget(option(LastRounding, QStringLiteral("Giriş/Çıkış"), m_lastGroup), 0, 0, 1, 2);
    m_lastEntry = new QSpinBox(m_lastGroup);
    m_lastExit = new QSpinBox(m_lastGroup);
    for (QSpinBox *spin : {m_lastEntry, m_lastExit}) {
        // Up gives min(60, value + 15), down max(15, value - 15).
        spin->setRange(15, 60);
        spin->setSingleStep(15);
        spin->setValue(15);
        spin->findChild<QLineEdit *>()->setReadOnly(true);
        m_plain.append(spin);
    }
    m_lastEntry->setObjectName(QStringLiteral("SpnSonGiris"));
    m_lastExit->setObjectName(QStringLiteral("SpnSonCikis"));
    addRow(last, 1, 0, QStringLiteral("Giriş :"), m_lastEntry);
    addRow(last, 2, 0, QStringLiteral("Çıkış :"), m_lastExit);

    layout->addWidget(m_entryGroup, 0, 0);
    layout->addWidget(m_exitGroup, 0, 1);
    layout->addWidget(m_lastGroup, 1, 0);
    auto *more = new QVBoxLayout;
    more->addWidget(option(DayRounding, QStringLiteral("Gün Yuvarlama"), page));
    more->addWidget(option(HourRounding, QStringLiteral("Saat Yuvarlama"), page));
    more->addStretch();
    layout->addLayout(more, 1, 1);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget *SettingsPage::restDayTab()
{
    auto *page = new QWidget(this);
    auto *box = new QGroupBox(QStringLiteral("Hafta Tatili Haketme Kuralları"), page);
    auto *grid = new QGridLayout(box);
    auto *group = new QButtonGroup(box);
    struct RuleRow
    {
        int rule;
        const char *before;
        bool hours;
        const char *after;
    };
    const RuleRow rows[] = {{NormalHours, "", true, "Saat normal mesai yapmalı"},
                            {NormalAndOvertimeHours, "Normal ve Fazla Mesai toplamı", true, "saat olmalı"},
                            {NoAbsence, "Devamsızlık yapmamalı", false, ""},
                            {NormalHoursAndNoAbsence, "", true, "Saat normal mesai yapmalı ve devamsızlığı olmamalı"},
                            {Always, "Her durumda  haketsin", false, ""},
                            {Never, "Hiç haketmesin", false, ""}};
    int r = 0;
    for (const RuleRow &row : rows) {
        auto *radio = new QRadioButton(utf8(row.before), box);
        radio->setObjectName(QStringLiteral("RdHHT%1").arg(row.rule));
        group->addButton(radio, row.rule);
        m_rules[row.rule] = radio;
        m_plain.append(radio);
        grid->addWidget(radio, r, 0);
        if (row.hours) {
            auto *hours = new NumberEdit(2, 99, box);
            hours->setObjectName(QStringLiteral("EdtHHTSaat%1").arg(row.rule));
            m_ruleHours[row.rule] = hours;
            m_plain.append(hours);
            grid->addWidget(hours, r, 1);
            grid->addWidget(new QLabel(utf8(row.after), box), r, 2);
        }
        ++r;
    }
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

NumberEdit *SettingsPage::restDayHours(int rule) const
{
    const auto it = m_ruleHours.find(rule);
    return it == m_ruleHours.end() ? nullptr : it->second;
}

QRadioButton *SettingsPage::restDayRule(int rule) const
{
    const auto it = m_rules.find(rule);
    return it == m_rules.end() ? nullptr : it->second;
}

QWidget *SettingsPage::durationsTab()
{
    auto *page = new QWidget(this);
    m_stayGroup = new QGroupBox(QStringLiteral("Hatalı Kayıtlar"), page);
    auto *grid = new QGridLayout(m_stayGroup);
    m_stayMin = new TimeLineEdit(m_stayGroup);
    m_stayMax = new TimeLineEdit(m_stayGroup);
    m_stayMin->setObjectName(QStringLiteral("EdtIcerdeMin"));
    m_stayMax->setObjectName(QStringLiteral("EdtIcerdeMax"));
    m_plain << m_stayMin << m_stayMax;
    addRow(grid, 0, 0, QStringLiteral("En Az"), m_stayMin);
    addRow(grid, 1, 0, QStringLiteral("En Fazla"), m_stayMax);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(option(StayCheck, QStringLiteral("İçerde kalma süresi"), page));
    layout->addWidget(m_stayGroup);
    layout->addStretch();
    return page;
}

QWidget *SettingsPage::sskTab()
{
    auto *page = new QWidget(this);
    m_sskAlways = new QRadioButton(QStringLiteral("Her zaman"), page);
    m_sskMonth = new QRadioButton(QStringLiteral("Puantaj ayının gün sayısı"), page);
    m_sskDays = new NumberEdit(2, 99, page);
    m_sskAlways->setObjectName(QStringLiteral("RdSSKHerZaman"));
    m_sskMonth->setObjectName(QStringLiteral("RdSSKAyGun"));
    m_sskDays->setObjectName(QStringLiteral("EdtSSKGun"));
    m_plain << m_sskAlways << m_sskMonth << m_sskDays;
    auto *grid = new QGridLayout(page);
    grid->addWidget(m_sskAlways, 0, 0);
    grid->addWidget(m_sskMonth, 1, 0);
    grid->addWidget(m_sskDays, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *SettingsPage::leaveTab()
{
    auto *page = new QWidget(this);
    auto *box = new QGroupBox(QStringLiteral("İzin Dönüştürme"), page);
    auto *grid = new QGridLayout(box);
    m_visitAOn = new QCheckBox(QStringLiteral("Vizite iznin"), box);
    m_visitBOn = new QCheckBox(QStringLiteral("Vizite izni"), box);
    m_visitA = new NumberEdit(2, 99, box);
    m_visitB = new NumberEdit(2, 99, box);
    m_visitAOn->setObjectName(QStringLiteral("ChkViziteA"));
    m_visitBOn->setObjectName(QStringLiteral("ChkViziteB"));
    m_visitA->setObjectName(QStringLiteral("EdtViziteA"));
    m_visitB->setObjectName(QStringLiteral("EdtViziteB"));
    m_plain << m_visitAOn << m_visitBOn << m_visitA << m_visitB;
    grid->addWidget(m_visitAOn, 0, 0);
    grid->addWidget(m_visitA, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("günden fazlasını rapor kabul et"), box), 0, 2);
    grid->addWidget(m_visitBOn, 1, 0);
    grid->addWidget(m_visitB, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("günden fazla ise tümünü rapor kabul et"), box), 1, 2);
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    return page;
}

QWidget *SettingsPage::completionTab()
{
    auto *page = new QWidget(this);
    auto *box = new QGroupBox(QStringLiteral("Normale Kaydırma  "), page);
    auto *layout = new QVBoxLayout(box);
    const QStringList captions = {QStringLiteral("Günlük"), QStringLiteral("Haftalık"), QStringLiteral("Aylık")};
    for (std::size_t i = 0; i < 3; ++i) {
        m_completion[i] = new QCheckBox(captions[qsizetype(i)], box);
        m_completion[i]->setObjectName(QStringLiteral("ChkKaydirma%1").arg(1 << i));
        m_plain.append(m_completion[i]);
        layout->addWidget(m_completion[i]);
    }
    m_completion[1]->hide();
    auto *outer = new QVBoxLayout(page);
    outer->addWidget(box);
    outer->addStretch();
    return page;
}

QWidget *SettingsPage::payrollTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    auto *day = new TimeLineEdit(page);
    map(day, QStringLiteral("BirGunSaat"));
    addRow(grid, 0, 0, QStringLiteral("Bir gün için kabul edilen mesai süresi :"), day);
    auto *box = new QGroupBox(QStringLiteral("Saatlik Birim Ücretler"), page);
    auto *wages = new QGridLayout(box);
    wages->addWidget(new QLabel(QStringLiteral("Normal Mesai :"), box), 0, 0);
    wages->addWidget(new QLabel(QStringLiteral("= Aylık Ücret /  ( 30  X  Bir gün için kabul edilen mesai saati ) "
                                               "olarak otomatik hesaplanır"),
                                box),
                     0, 1, 1, 4);
    for (std::size_t i = 0; i < 6; ++i) {
        const WageClass &w = kWages[i];
        auto *amount = new QDoubleSpinBox(box);
        amount->setRange(0, 1e9);
        amount->setDecimals(4);
        amount->setObjectName(QStringLiteral("Edt") + latin(w.amount));
        auto *percent = new QDoubleSpinBox(box);
        percent->setRange(0, 10000);
        percent->setDecimals(2);
        auto *same = new QCheckBox(QStringLiteral("Normal mesai ile aynı"), box);
        map(percent, latin(w.percent));
        map(same, latin(w.same));
        m_plain.append(amount);
        m_wageAmount[i] = amount;
        m_wagePercent[i] = percent;
        m_wageSame[i] = same;
        const int row = int(i) + 1;
        wages->addWidget(new QLabel(utf8(w.caption), box), row, 0);
        wages->addWidget(amount, row, 1);
        wages->addWidget(percent, row, 2);
        wages->addWidget(new QLabel(QStringLiteral("%"), box), row, 3);
        wages->addWidget(same, row, 4);
        connect(same, &QCheckBox::toggled, this, &SettingsPage::enableWages);
        connect(percent, &QDoubleSpinBox::valueChanged, this, &SettingsPage::enableWages);
    }
    grid->addWidget(box, 1, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *SettingsPage::annualLeaveTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QHBoxLayout(page);
    const QStringList captions = {QStringLiteral("Çalışma Kanununa göre "), QStringLiteral("Sendikalı")};
    for (std::size_t t = 0; t < 2; ++t) {
        auto *box = new QGroupBox(captions[qsizetype(t)], page);
        auto *grid = new QGridLayout(box);
        for (int r = 0; r < 3; ++r) {
            auto *years = new NumberEdit(2, 99, box);
            auto *days = new NumberEdit(2, 99, box);
            years->setObjectName(QStringLiteral("EdtYilHak%1Yil%2").arg(t).arg(r + 1));
            days->setObjectName(QStringLiteral("EdtYilHak%1Gun%2").arg(t).arg(r + 1));
            m_leave[t][std::size_t(r * 2)] = years;
            m_leave[t][std::size_t(r * 2 + 1)] = days;
            m_plain << years << days;
            grid->addWidget(new QLabel(QStringLiteral("%1-)").arg(r + 1), box), r, 0);
            grid->addWidget(years, r, 1);
            grid->addWidget(new QLabel(QStringLiteral("yıl ve fazlası"), box), r, 2);
            grid->addWidget(days, r, 3);
            grid->addWidget(new QLabel(QStringLiteral("gün izin hakeder"), box), r, 4);
        }
        layout->addWidget(box, 0, Qt::AlignTop);
    }
    return page;
}

NumberEdit *SettingsPage::leaveEdit(bool unionTable, int row, bool days) const
{
    return m_leave[unionTable ? 1 : 0][std::size_t(row * 2 + (days ? 1 : 0))];
}

QWidget *SettingsPage::otherTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(option(DoubleAbsence,
                             QStringLiteral("Personel, her 1 gün devamsızlık için 2 gün devamsız sayılsın"), page));
    layout->addWidget(option(FirstRestDayAfterHiring,
                             QStringLiteral("İşe giriş tarihinden sonraki ilk hafta tatilini haketsin"), page));
    layout->addStretch();
    return page;
}

void SettingsPage::enableGroups()
{
    const auto enableBelow = [](QGroupBox *group, QCheckBox *box) {
        if (!group || !box)
            return;
        for (QWidget *w : group->findChildren<QWidget *>())
            if (w != box)
                w->setEnabled(box->isChecked());
    };
    enableBelow(m_entryGroup, optionBox(FirstRoundingIn));
    enableBelow(m_exitGroup, optionBox(FirstRoundingOut));
    enableBelow(m_lastGroup, optionBox(LastRounding));
    if (m_stayGroup && optionBox(StayCheck))
        m_stayGroup->setEnabled(optionBox(StayCheck)->isChecked());
    if (m_visitA)
        m_visitA->setEnabled(m_visitAOn->isChecked());
    if (m_visitB)
        m_visitB->setEnabled(m_visitBOn->isChecked());
}

void SettingsPage::enableWages()
{
    for (std::size_t i = 0; i < 6; ++i) {
        if (!m_wageSame[i])
            continue;
        const bool own = !m_wageSame[i]->isChecked();
        m_wagePercent[i]->setEnabled(own);
        m_wageAmount[i]->setEnabled(own && m_wagePercent[i]->value() == 0);
    }
}

Unpacked SettingsPage::controls() const
{
    Unpacked u;
    u.lastEntryStep = m_lastEntry->value();
    u.lastExitStep = m_lastExit->value();
    for (const auto &[bit, box] : m_options)
        if (box->isChecked())
            u.options |= bit;
    for (std::size_t i = 0; i < 3; ++i)
        if (m_completion[i]->isChecked())
            u.completion |= 1 << i;
    for (const auto &[rule, radio] : m_rules) {
        if (!radio->isChecked())
            continue;
        u.restDayRule = rule;
        NumberEdit *own = restDayHours(rule);
        u.restDayHours = (rule == NormalAndOvertimeHours || rule == NormalHoursAndNoAbsence) && own
            ? own->value()
            : restDayHours(NormalHours)->value();
    }
    u.sskAlways = m_sskAlways->isChecked();
    u.sskMonthDays = m_sskMonth->isChecked();
    u.sskDays = m_sskDays->value();
    u.visitAOn = m_visitAOn->isChecked();
    u.visitA = m_visitA->value();
    u.visitBOn = m_visitBOn->isChecked();
    u.visitB = m_visitB->value();
    for (std::size_t r = 0; r < 3; ++r) {
        u.lawLeave[r] = {m_leave[0][r * 2]->value(), m_leave[0][r * 2 + 1]->value()};
        u.unionLeave[r] = {m_leave[1][r * 2]->value(), m_leave[1][r * 2 + 1]->value()};
    }
    return u;
}

void SettingsPage::showControls(const Unpacked &u)
{
    m_lastEntry->setValue(u.lastEntryStep);
    m_lastExit->setValue(u.lastExitStep);
    for (const auto &[bit, box] : m_options)
        box->setChecked((u.options & bit) != 0);
    for (std::size_t i = 0; i < 3; ++i)
        m_completion[i]->setChecked((u.completion & (1 << i)) != 0);
    for (const auto &[rule, radio] : m_rules) {
        radio->setAutoExclusive(false);
        radio->setChecked(rule == u.restDayRule);
        radio->setAutoExclusive(true);
    }
    for (const auto &[rule, edit] : m_ruleHours)
        edit->setValue(rule == u.restDayRule || (rule == NormalHours && u.restDayRule != NormalAndOvertimeHours
                                                  && u.restDayRule != NormalHoursAndNoAbsence)
                           ? u.restDayHours
                           : 0);
    m_sskAlways->setAutoExclusive(false);
    m_sskMonth->setAutoExclusive(false);
    m_sskAlways->setChecked(u.sskAlways);
    m_sskMonth->setChecked(u.sskMonthDays);
    m_sskAlways->setAutoExclusive(true);
    m_sskMonth->setAutoExclusive(true);
    m_sskDays->setValue(u.sskDays);
    m_visitAOn->setChecked(u.visitAOn);
    m_visitA->setValue(u.visitA);
    m_visitBOn->setChecked(u.visitBOn);
    m_visitB->setValue(u.visitB);
    for (std::size_t r = 0; r < 3; ++r) {
        m_leave[0][r * 2]->setValue(u.lawLeave[r].years);
        m_leave[0][r * 2 + 1]->setValue(u.lawLeave[r].days);
        m_leave[1][r * 2]->setValue(u.unionLeave[r].years);
        m_leave[1][r * 2 + 1]->setValue(u.unionLeave[r].days);
    }
    enableGroups();
}

void SettingsPage::open()
{
    DefinitionRecordSource::Rules rules;
    rules.numbering = DefinitionNumbers::Kind::Settings;
    rules.deleteCaption = QStringLiteral("Silme");
    rules.deleteText = QStringLiteral("Kayıt silinecek !!!\n Emin misiniz?");
    m_source = new DefinitionRecordSource(context().db, QStringLiteral("Ayarlar"), TableSchemas::ayarlar(), rules,
                                          context().prompter, this);
    for (const auto &[control, field] : std::as_const(m_mappings))
        m_source->addMapping(control, field);
    for (QWidget *control : std::as_const(m_plain))
        m_source->watch(control);
    for (QDoubleSpinBox *amount : m_wageAmount)
        connect(amount, &QDoubleSpinBox::valueChanged, m_source, &FormRecordSource::controlChanged);
    for (const auto &[bit, box] : m_options)
        connect(box, &QCheckBox::toggled, this, &SettingsPage::enableGroups);
    connect(m_visitAOn, &QCheckBox::toggled, this, &SettingsPage::enableGroups);
    connect(m_visitBOn, &QCheckBox::toggled, this, &SettingsPage::enableGroups);
    connect(m_source, &FormRecordSource::recordShown, this, &SettingsPage::recordShown);
    m_source->onNewRow = [this](int row) {
        if (m_source->isDuplicating())
            return; // the controls keep the packed values of the record shown
        QSqlTableModel *model = m_source->model();
        const QVariantMap defaults = newRecordDefaults();
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
            setField(model, row, it.key(), it.value());
    };
    m_source->onBeforePost = [this](int row) { return beforePost(row); };
    m_source->first();
}

void SettingsPage::recordShown()
{
    const int row = m_source->currentRow();
    if (row < 0)
        return;
    if (m_source->isInserting()) {
        // A new record: its stored rules are set at post from these controls.
        if (!m_source->isDuplicating())
            showControls(newRecordValues(controls()));
    } else {
        QVariantMap values;
        const QSqlRecord record = m_source->model()->record(row);
        for (int i = 0; i < record.count(); ++i)
            values.insert(record.fieldName(i), record.value(i));
        showControls(decode(fromRow(values)));
    }
    for (std::size_t i = 0; i < 6; ++i) {
        const Money amount = SqlValue::toMoney(m_source->value(latin(kWages[i].amount)));
        m_wageAmount[i]->setValue(amount.toDouble());
    }
    m_stayMin->setSeconds(SqlValue::toSecondsOfDay(m_source->value(QStringLiteral("IcerdeMin"))));
    m_stayMax->setSeconds(SqlValue::toSecondsOfDay(m_source->value(QStringLiteral("IcerdeMax"))));
    enableWages();
}

bool SettingsPage::beforePost(int row)
{
    QSqlTableModel *model = m_source->model();
    if (model->data(model->index(row, model->fieldIndex(QStringLiteral("No")))).toInt() < 1) {
        context().prompter.error(ErrorCaption, QStringLiteral("'No' sahası 1'den küçük olamaz."));
        return false;
    }
    if (model->data(model->index(row, model->fieldIndex(QStringLiteral("Ad")))).toString().isEmpty()) {
        context().prompter.error(ErrorCaption, QStringLiteral("'Ad' sahası boş olamaz."));
        return false;
    }
    const QVariantMap packed = toRow(encode(controls()));
    for (auto it = packed.cbegin(); it != packed.cend(); ++it)
        setField(model, row, it.key(), it.value());
    for (std::size_t i = 0; i < 6; ++i)
        setField(model, row, latin(kWages[i].amount), SqlValue::money(Money::fromDouble(m_wageAmount[i]->value())));
    setField(model, row, QStringLiteral("IcerdeMin"), SqlValue::timeInDateTime(m_stayMin->seconds()));
    setField(model, row, QStringLiteral("IcerdeMax"), SqlValue::timeInDateTime(m_stayMax->seconds()));
    return true;
}

RecordSource *SettingsPage::recordSource() const
{
    return m_source;
}

std::function<void()> SettingsPage::findCommand()
{
    return [this] { find(CodeTableSearch::Kind::Settings, m_source); };
}
