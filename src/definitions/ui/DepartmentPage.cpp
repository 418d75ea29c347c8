#include "definitions/ui/DepartmentPage.h"

#include "common/ui/NumberEdit.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/TableSchemas.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

DepartmentPage::DepartmentPage(Context context, CodeTableSearch::Kind kind, QWidget *parent)
    : DefinitionsPage(context, parent)
    , m_kind(kind)
    , m_no(new NumberEdit(7, 32767, this))
    , m_name(new QLineEdit(this))
    , m_grid(new QTableView(this))
{
    const bool sub = kind == CodeTableSearch::Kind::SubDepartment;
    setObjectName(sub ? QStringLiteral("PageAltDepartman") : QStringLiteral("PageDepartman"));
    m_no->setObjectName(QStringLiteral("EdtNo"));
    m_name->setObjectName(QStringLiteral("EdtAd"));
    m_name->setMaxLength(30);
    fitToLength(m_name);
    m_grid->verticalHeader()->hide();
    auto *form = new QGridLayout;
    addRow(form, 0, 0, QStringLiteral("No :"), m_no);
    addRow(form, 1, 0, QStringLiteral("Ad :"), m_name);
    form->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_grid, 1);
}

void DepartmentPage::open()
{
    const bool sub = m_kind == CodeTableSearch::Kind::SubDepartment;
    DefinitionRecordSource::Rules rules;
    rules.keyMessage = false; // the table's own message
    // 0 is the "Yok" code of the pick lists; an empty number would be stored as it.
    rules.zeroNumberMessage = QStringLiteral("'No' sahası boş veya sıfır olamaz.");
    m_source = new DefinitionRecordSource(context().db, sub ? QStringLiteral("AltDepartman") : QStringLiteral("Departman"),
                                          sub ? TableSchemas::altDepartman() : TableSchemas::departman(), rules,
                                          context().prompter, this);
    m_source->addMapping(m_no, QStringLiteral("No"));
    m_source->addMapping(m_name, QStringLiteral("Ad"));
    m_source->onNewRow = [this](int) { m_no->setFocus(); };
    m_source->setView(m_grid);
    m_source->model()->setHeaderData(0, Qt::Horizontal, QStringLiteral("No"));
    m_source->model()->setHeaderData(1, Qt::Horizontal, QStringLiteral("Adı"));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_source->first();
}

RecordSource *DepartmentPage::recordSource() const
{
    return m_source;
}

std::function<void()> DepartmentPage::findCommand()
{
    return [this] { find(m_kind, m_source); };
}
