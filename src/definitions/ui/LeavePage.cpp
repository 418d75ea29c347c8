#include "definitions/ui/LeavePage.h"

#include "common/ui/CodeComboBox.h"
#include "common/ui/NumberEdit.h"
#include "definitions/ui/DefinitionLists.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/TableSchemas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlTableModel>
#include <QVBoxLayout>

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

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(card);
    layout->addStretch();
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
    m_source->first();
}

RecordSource *LeavePage::recordSource() const
{
    return m_source;
}

std::function<void()> LeavePage::findCommand()
{
    return [this] { find(CodeTableSearch::Kind::Leave, m_source); };
}
