#include "definitions/ui/HolidayPage.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/CodeComboBox.h"
#include "common/ui/DisplayDelegate.h"
#include "definitions/HolidayTable.h"
#include "definitions/ui/DefinitionLists.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/SqlValue.h"
#include "store/TableSchemas.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString HolidayPageCaption = QStringLiteral("Resmi Tatiller");
}

HolidayPage::HolidayPage(Context context, QWidget *parent)
    : DefinitionsPage(context, parent)
{
    setObjectName(QStringLiteral("PageTatil"));
    auto *date = new QDateEdit(this);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setCalendarPopup(true);
    date->setObjectName(QStringLiteral("EdtResTatil"));
    auto *kind = new CodeComboBox(DefinitionLists::holidayKinds(), this);
    kind->setObjectName(QStringLiteral("CmbTip"));
    auto *text = new QLineEdit(this);
    text->setMaxLength(25);
    text->setObjectName(QStringLiteral("EdtAciklama"));
    m_date = date;
    m_kind = kind;
    m_text = text;
    m_year = new QSpinBox(this);
    m_year->setRange(1990, 2100);
    m_year->setValue(context.clock.now().date().year());
    m_year->setObjectName(QStringLiteral("SpnYil"));
    m_addYear = new QPushButton(QStringLiteral("Yılın tatillerini ekle…"), this);
    m_addYear->setObjectName(QStringLiteral("BtnYilinTatilleri"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("GrdTatil"));
    m_grid->verticalHeader()->hide();

    auto *form = new QGridLayout;
    addRow(form, 0, 0, QStringLiteral("Tarih :"), date);
    addRow(form, 1, 0, QStringLiteral("Tür :"), kind);
    addRow(form, 2, 0, QStringLiteral("Açıklama :"), text);
    form->addWidget(m_year, 0, 3);
    form->addWidget(m_addYear, 0, 4);
    form->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_grid, 1);
    connect(m_addYear, &QPushButton::clicked, this, &HolidayPage::addYear);
}

void HolidayPage::open()
{
    m_source = new DefinitionRecordSource(context().db, QStringLiteral("Tatil"), TableSchemas::tatil(), {},
                                          context().prompter, this);
    QSqlTableModel *model = m_source->model();
    model->setSort(model->fieldIndex(QStringLiteral("ResTatil")), Qt::AscendingOrder);
    model->select();
    m_source->addMapping(m_date, QStringLiteral("ResTatil"));
    m_source->addMapping(m_kind, QStringLiteral("Tip"));
    m_source->addMapping(m_text, QStringLiteral("Aciklama"));
    m_source->onNewRow = [this](int row) {
        QSqlTableModel *model = m_source->model();
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("ResTatil"))),
                       SqlValue::date(context().clock.now().date()));
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("Tip"))), 0);
    };
    m_source->setView(m_grid);
    model->setHeaderData(model->fieldIndex(QStringLiteral("ResTatil")), Qt::Horizontal, QStringLiteral("Tarih"));
    model->setHeaderData(model->fieldIndex(QStringLiteral("Tip")), Qt::Horizontal, QStringLiteral("Tür"));
    model->setHeaderData(model->fieldIndex(QStringLiteral("Aciklama")), Qt::Horizontal, QStringLiteral("Açıklama"));
    m_grid->setItemDelegateForColumn(model->fieldIndex(QStringLiteral("ResTatil")),
                                     new DisplayDelegate(DisplayDelegate::date(), m_grid));
    m_grid->setItemDelegateForColumn(model->fieldIndex(QStringLiteral("Tip")),
                                     new DisplayDelegate(DefinitionLists::listText(DefinitionLists::holidayKinds()),
                                                         m_grid));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(1, 170);
    m_source->first();
}

void HolidayPage::addYear()
{
    ensureOpen();
    try {
        if (m_source->isEditing())
            m_source->post();
        if (m_source->isEditing())
            return;
        const QList<TurkishHolidays::Day> added = HolidayTable(context().db).addYear(m_year->value());
        m_source->refresh();
        QString text = QStringLiteral("%1 yılı için %2 gün eklendi.").arg(m_year->value()).arg(added.size());
        if (!TurkishHolidays::knowsReligiousHolidays(m_year->value()))
            text += QStringLiteral("\nBu yılın dini bayramları programda yok; onları elle ekleyin.");
        context().prompter.information(HolidayPageCaption, text);
    } catch (const VeskError &e) {
        context().prompter.error(HolidayPageCaption, e.message());
    }
}

RecordSource *HolidayPage::recordSource() const
{
    return m_source;
}
