#include "definitions/ui/LeavePage.h"

#include "common/ui/CodeComboBox.h"
#include "common/ui/NumberEdit.h"
#include "definitions/ui/DefinitionLists.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/TableSchemas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

LeavePage::LeavePage(Context context, QWidget *parent)
    : DefinitionsPage(context, parent)
    , m_no(new NumberEdit(5, 32767, this))
{
    setObjectName(QStringLiteral("PageIzin"));
    auto *name = new QLineEdit(this);
    name->setMaxLength(15);
    auto *shortName = new QLineEdit(this);
    shortName->setMaxLength(3);
    auto *kind = new CodeComboBox(DefinitionLists::leaveKinds(), this);
    map(m_no, "No");
    map(name, "Ad");
    map(shortName, "Kisa");
    map(kind, "Tip");

    auto *form = new QGridLayout;
    addRow(form, 0, 0, QStringLiteral("No :"), m_no);
    addRow(form, 1, 0, QStringLiteral("Ad :"), name);
    addRow(form, 2, 0, QStringLiteral("Kısa Ad:"), shortName);
    addRow(form, 3, 0, QStringLiteral("Tip :"), kind);
    const std::pair<const char *, const char *> flags[] = {{"Sigorta Primi", "SSK"},
                                                           {"Hafta Tatili", "H.H.T"},
                                                           {"İzin içindeki Hafta Tatili", "[HHT]"},
                                                           {"Akdi Tatil", "Tatil1"},
                                                           {"Resmi Tatil", "H.R.T"},
                                                           {"Ücret", "Ucret"},
                                                           {"Denkleştirme İzini", "Denklestir"}};
    int row = 0;
    for (const auto &[caption, field] : flags) {
        auto *box = new QCheckBox(QString::fromUtf8(caption), this);
        form->addWidget(box, row++, 2);
        map(box, field);
    }

    auto *card = new QGroupBox(QStringLiteral("İzin için Geçiş Kartı "), this);
    auto *cardGrid = new QGridLayout(card);
    auto *cardNo = new NumberEdit(9, 999999999, card);
    auto *cardName = new QLineEdit(card);
    cardName->setMaxLength(20);
    auto *cardId = new NumberEdit(9, 999999999, card);
    addRow(cardGrid, 0, 0, QStringLiteral("No :"), cardNo);
    addRow(cardGrid, 1, 0, QStringLiteral("Kısa Ad :"), cardName);
    addRow(cardGrid, 2, 0, QStringLiteral("Kart  ID:"), cardId);
    map(cardNo, "CihazKartNo");
    map(cardName, "KISAAD");
    map(cardId, "IDD");

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("GrdIzin"));
    m_grid->verticalHeader()->hide();

    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(card, 0, Qt::AlignTop);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
}

void LeavePage::map(QWidget *control, const char *field)
{
    control->setObjectName(QStringLiteral("Edt") + QString::fromLatin1(field));
    m_mappings.append({control, QString::fromLatin1(field)});
}

void LeavePage::open()
{
    DefinitionRecordSource::Rules rules;
    rules.numbering = DefinitionNumbers::Kind::Leave;
    rules.zeroNumberMessage = QStringLiteral("'İzin No' sıfır olamaz");
    rules.deleteCaption = QStringLiteral("Silme");
    rules.deleteText = QStringLiteral("Kayıt silinecek !!!\n Emin misiniz?");
    m_source = new DefinitionRecordSource(context().db, QStringLiteral("Izin"), TableSchemas::izin(), rules,
                                          context().prompter, this);
    for (const auto &[control, field] : std::as_const(m_mappings))
        m_source->addMapping(control, field);
    m_source->onNewRow = [this](int row) {
        QSqlTableModel *model = m_source->model();
        model->setData(model->index(row, model->fieldIndex(QStringLiteral("Tip"))), 1);
        m_no->setFocus();
    };
    showList();
    m_source->first();
}

void LeavePage::showList()
{
    QSqlTableModel *model = m_source->model();
    m_source->setView(m_grid);
    // Number, name, kind, then the flags as "Var"/"Yok"; the rest is the form's.
    enum class Shows { Value, Kind, Flag };
    const std::tuple<const char *, const char *, Shows> columns[] = {
        {"No", "No", Shows::Value},
        {"Ad", "Adı", Shows::Value},
        {"Tip", "Tip", Shows::Kind},
        {"SSK", "Sigorta Primi", Shows::Flag},
        {"H.H.T", "Hafta Tatili", Shows::Flag},
        {"Tatil1", "Akdi Tatil", Shows::Flag},
        {"[HHT]", "İzin içi Hafta Tatili", Shows::Flag},
        {"H.R.T", "İzin içi Resmi Tatil", Shows::Flag},
        {"ID", "ID", Shows::Flag},
    };
    for (int c = 0; c < model->columnCount(); ++c)
        m_grid->setColumnHidden(c, true);
    QHeaderView *header = m_grid->horizontalHeader();
    int visual = 0;
    for (const auto &[field, caption, shows] : columns) {
        const int c = model->fieldIndex(QString::fromLatin1(field));
        model->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(caption));
        m_grid->setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), visual++);
        if (shows == Shows::Kind)
            m_grid->setItemDelegateForColumn(
                c, new DisplayDelegate(DefinitionLists::listText(DefinitionLists::leaveKinds()), m_grid));
        else if (shows == Shows::Flag)
            m_grid->setItemDelegateForColumn(c, new DisplayDelegate(DefinitionLists::varYok(), m_grid));
    }
    m_grid->resizeColumnsToContents();
    header->setStretchLastSection(true);
}

RecordSource *LeavePage::recordSource() const
{
    return m_source;
}

std::function<void()> LeavePage::findCommand()
{
    return [this] { find(CodeTableSearch::Kind::Leave, m_source); };
}
