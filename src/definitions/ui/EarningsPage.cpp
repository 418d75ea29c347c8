#include "definitions/ui/EarningsPage.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/PickListDelegate.h"
#include "definitions/ExtraPaymentKinds.h"
#include "definitions/PersonSearch.h"
#include "definitions/ui/DateLineEdit.h"
#include "definitions/ui/EarningsRecordSource.h"
#include "definitions/ui/FieldEditDelegate.h"
#include "definitions/ui/MoneyLineEdit.h"
#include "definitions/ui/PersonLookupDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

EarningsPage::EarningsPage(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                           PersonChooser chooser, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_chooser(std::move(chooser))
    , m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("TabKazanc"));
    m_grid->setObjectName(QStringLiteral("DBGrid3"));
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Personel kazanç ve kesintileri :"), this));
    layout->addWidget(m_grid, 1);
}

void EarningsPage::open()
{
    if (m_source)
        return;
    m_source = new EarningsRecordSource(m_db, m_grid, m_prompter, m_clock, m_chooser, this);
    QSqlTableModel *model = m_source->model();
    m_grid->setModel(model);
    const auto column = [model](const char *field) { return model->fieldIndex(QString::fromLatin1(field)); };
    const int key = column("KAYITNO");

    // "AUTO" is never typed: its column shows the person's name.
    m_number = new PersonLookupDelegate(PersonLookupDelegate::Show::Number, key, this);
    m_name = new PersonLookupDelegate(PersonLookupDelegate::Show::Name, key, this);
    reloadPersons();
    m_grid->setItemDelegateForColumn(key, m_number);
    m_grid->setItemDelegateForColumn(column("AUTO"), m_name);

    const auto dateEditor = [](QWidget *parent) -> QWidget * { return new DateLineEdit(parent); };
    m_grid->setItemDelegateForColumn(column("TARIH"), new FieldEditDelegate(DisplayDelegate::date(), dateEditor, this));
    const auto moneyEditor = [](QWidget *parent) -> QWidget * { return new MoneyLineEdit(parent); };
    m_grid->setItemDelegateForColumn(column("TUTAR"), new FieldEditDelegate(
                                                          [](const QVariant &v) { return MoneyLineEdit::textOf(v); },
                                                          moneyEditor, this));
    QList<PickListDelegate::Item> kinds;
    for (const ExtraPaymentKinds::Kind &k : ExtraPaymentKinds::all())
        kinds.append({k.text, k.code});
    m_grid->setItemDelegateForColumn(column("TUR"), new PickListDelegate(kinds, this));

    const std::pair<const char *, const char *> headers[] = {{"KAYITNO", "No"},   {"AUTO", "Ad Soyad"},
                                                             {"TARIH", "Tarih"},  {"TUTAR", "Tutar"},
                                                             {"TUR", "Tür"},      {"ACIKLAMA", "Açıklama"}};
    QHeaderView *header = m_grid->horizontalHeader();
    int visual = 0;
    for (const auto &[field, caption] : headers) {
        model->setHeaderData(column(field), Qt::Horizontal, QString::fromUtf8(caption));
        header->moveSection(header->visualIndex(column(field)), visual++);
    }
    m_grid->setColumnWidth(key, 60);
    m_grid->setColumnWidth(column("AUTO"), 180);
    m_grid->setColumnWidth(column("TUR"), 130);
    header->setStretchLastSection(true);
    m_source->first();
}

void EarningsPage::reloadPersons()
{
    if (!m_source)
        return;
    QHash<qint64, PersonLookupDelegate::Person> persons;
    for (const QSqlRecord &p : PersonSearch(m_db, m_names).run(QString()))
        persons.insert(p.value(QStringLiteral("KAYITNO")).toLongLong(),
                       {QString::number(qint64(p.value(QStringLiteral("NO")).toDouble())),
                        p.value(QStringLiteral("ADISOYADI")).toString()});
    m_number->setPersons(persons);
    m_name->setPersons(persons);
    m_grid->viewport()->update();
}

QString EarningsPage::cellText(int row, const QString &field) const
{
    QSqlTableModel *model = m_source->model();
    const QModelIndex index = model->index(row, model->fieldIndex(field));
    if (field == QStringLiteral("KAYITNO"))
        return m_number->textOf(index);
    if (field == QStringLiteral("AUTO"))
        return m_name->textOf(index);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(m_grid->itemDelegateForColumn(index.column()));
    const QVariant value = index.data(Qt::DisplayRole);
    return delegate ? delegate->displayText(value, QLocale()) : value.toString();
}

void EarningsPage::find()
{
    const std::optional<ChosenPerson> choice = m_chooser ? m_chooser() : std::nullopt;
    if (!choice)
        return;
    if (!m_source->locatePerson(choice->key))
        m_prompter.information(QStringLiteral("Arama"), QStringLiteral("Personele ait Kazanç/Kesinti kaydı bulunamadı."));
}
