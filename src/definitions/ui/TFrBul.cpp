#include "definitions/ui/TFrBul.h"

#include "definitions/PersonColumns.h"
#include "definitions/PersonSearch.h"
#include "definitions/ui/PersonGrid.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

TFrBul::TFrBul(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : SearchDialog(QStringLiteral("Aranan Bilgi  :"), prompter, parent)
    , m_db(db)
    , m_settings(settings)
    , m_column(new QComboBox(this))
    , m_print(new QPushButton(QStringLiteral("&Yazdır"), this))
{
    setObjectName(QStringLiteral("TFrBul"));
    setWindowTitle(QStringLiteral("Personel Arama"));
    m_column->setObjectName(QStringLiteral("CmbArananSaha"));
    m_print->setObjectName(QStringLiteral("BtnYazdir"));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Aranan  Saha :"), this));
    row->addWidget(m_column, 1);
    topLayout()->insertLayout(0, row);
    buttonLayout()->insertWidget(0, m_print);

    m_typing.setSingleShot(true);
    m_typing.setInterval(700);
    connect(searchEdit(), &QLineEdit::textChanged, this, [this] { m_typing.start(); });
    connect(&m_typing, &QTimer::timeout, this, &SearchDialog::refresh);
    connect(m_print, &QPushButton::clicked, this, [this] {
        // The list as shown, even while a changed text waits for its timer.
        m_typing.stop();
        const PersonQuery persons = listedPersons();
        reject();
        Q_EMIT printRequested(persons);
    });
    resize(760, 460);
}

QString TFrBul::searchedField() const
{
    const QString field = PersonColumns::fieldOf(m_column->currentText());
    return field.isEmpty() ? QStringLiteral("ADISOYADI") : field;
}

PersonQuery TFrBul::listedPersons() const
{
    PersonSearch search(m_db, m_settings.tableNames);
    search.setColumn(searchedField());
    return search.query(m_listedText);
}

void TFrBul::showEvent(QShowEvent *event)
{
    if (!m_columnsFilled) {
        m_columnsFilled = true;
        const QSignalBlocker block(m_column);
        m_column->addItems(PersonColumns::sortedLabels());
        m_column->setCurrentIndex(PersonColumns::validSearchIndex(m_settings.arananSaha));
        connect(m_column, &QComboBox::currentIndexChanged, this, &TFrBul::columnChosen);
    }
    SearchDialog::showEvent(event);
    m_typing.stop();
}

void TFrBul::columnChosen()
{
    refresh();
}

void TFrBul::search()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        PersonSearch query(m_db, m_settings.tableNames);
        query.setColumn(searchedField());
        m_rows = query.run(searchEdit()->text());
        m_listedText = searchEdit()->text();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        m_rows.clear();
        throw;
    }
    QApplication::restoreOverrideCursor();
    PersonGrid::fill(grid(), m_rows, searchedField());
}

void TFrBul::storeChoice(int row)
{
    m_typing.stop();
    if (row >= 0 && row < m_rows.size()) {
        m_no = m_rows.at(row).value(QStringLiteral("NO")).toDouble();
        m_kayitNo = m_rows.at(row).value(QStringLiteral("KAYITNO")).toLongLong();
    }
    if (m_columnsFilled)
        m_settings.arananSaha = m_column->currentIndex();
}
