#include "punch/ui/TFrmTermPerSec.h"

#include "common/VeskError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TFrmTermPerSec::TFrmTermPerSec(Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_search(new QLineEdit(this))
    , m_order(new QComboBox(this))
    , m_grid(new QTableView(this))
    , m_model(new QStandardItemModel(this))
    , m_chosen(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Kullanıcı Seçimi"));
    setObjectName(QStringLiteral("TFrmTermPerSec"));
    m_search->setObjectName(QStringLiteral("ArananMetin"));
    m_order->setObjectName(QStringLiteral("Siralama"));
    m_order->addItems(TerminalUserSearch::orderNames());
    m_grid->setObjectName(QStringLiteral("PersonelGrid"));
    m_chosen->setObjectName(QStringLiteral("SecilenKullanicilar"));

    QStringList headers{QStringLiteral("NO"), QStringLiteral("AD1"), QStringLiteral("SOY1"), QStringLiteral("ID"),
                        QStringLiteral("AKTIF")};
    for (int n = 1; n <= 10; ++n)
        headers.append(QStringLiteral("P%1").arg(n));
    m_model->setHorizontalHeaderLabels(headers);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->horizontalHeader()->setDefaultSectionSize(40);
    m_grid->setColumnWidth(0, 60);
    m_grid->setColumnWidth(1, 110);
    m_grid->setColumnWidth(2, 110);
    m_grid->setColumnWidth(3, 80);
    m_grid->setColumnWidth(4, 50);

    auto *add = new QPushButton(QStringLiteral(">"), this);
    add->setObjectName(QStringLiteral("Ekle"));
    auto *remove = new QPushButton(QStringLiteral("<"), this);
    remove->setObjectName(QStringLiteral("Cikar"));
    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("Tamam"));
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("Vazgec"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Aranan metin :"), this));
    top->addWidget(m_search, 1);
    top->addWidget(new QLabel(QStringLiteral("Sıralama Ölçütü :"), this));
    top->addWidget(m_order);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Seçilen Kullanıcılar :"), this));
    right->addWidget(m_chosen);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 3);
    body->addLayout(middle);
    body->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(980, 520);

    connect(m_search, &QLineEdit::textChanged, this, &TFrmTermPerSec::search);
    connect(m_order, &QComboBox::activated, this, &TFrmTermPerSec::search);
    connect(add, &QPushButton::clicked, this, &TFrmTermPerSec::addSelected);
    connect(m_grid, &QTableView::doubleClicked, this, &TFrmTermPerSec::addSelected);
    connect(remove, &QPushButton::clicked, this, &TFrmTermPerSec::removeHighlighted);
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, &TFrmTermPerSec::removeHighlighted);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // First showing: everyone, in table order.
    m_order->setCurrentIndex(-1);
    search();
}

void TFrmTermPerSec::setChosen(const QStringList &numbers, const QStringList &names)
{
    m_numbers = numbers;
    m_names = names;
    m_chosen->clear();
    m_chosen->addItems(m_names);
}

void TFrmTermPerSec::search()
{
    QList<TerminalUserSearch::Row> found;
    try {
        found = TerminalUserSearch::find(m_db, m_search->text(), m_order->currentIndex());
    } catch (const VeskError &) {
        found.clear(); // the grid stays empty; the tables are reported where they are opened
    }
    m_model->removeRows(0, m_model->rowCount());
    for (const TerminalUserSearch::Row &r : found) {
        QList<QStandardItem *> items{new QStandardItem(QString::number(r.no)), new QStandardItem(r.ad1),
                                     new QStandardItem(r.soy1),
                                     new QStandardItem(r.card ? QString::number(r.card) : QString()),
                                     new QStandardItem(QString::number(r.aktif))};
        for (bool finger : r.fingers)
            items.append(new QStandardItem(finger ? QStringLiteral("VAR") : QString()));
        m_model->appendRow(items);
    }
}

void TFrmTermPerSec::addSelected()
{
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    QList<int> ordered;
    for (const QModelIndex &index : rows)
        ordered.append(index.row());
    std::sort(ordered.begin(), ordered.end());
    for (int row : std::as_const(ordered)) {
        const QString number = m_model->item(row, 0)->text();
        if (m_numbers.contains(number))
            continue;
        const QString name = m_model->item(row, 1)->text() + QLatin1Char(' ') + m_model->item(row, 2)->text();
        m_numbers.append(number);
        m_names.append(name);
        m_chosen->addItem(name);
    }
}

void TFrmTermPerSec::removeHighlighted()
{
    const int row = m_chosen->currentRow();
    if (row < 0 || row >= m_numbers.size())
        return;
    m_numbers.removeAt(row);
    m_names.removeAt(row);
    delete m_chosen->takeItem(row);
}
