#pragma once

#include <QWidget>

class Database;
class DeviceRecordSource;
class Prompter;
class QSqlTableModel;
class QTableView;

// "Cihaz Tanımları": the device list of this workstation in one editable
// grid; the main window's navigator inserts, deletes and posts.
class TFrmCihaz : public QWidget
{
    Q_OBJECT
public:
    TFrmCihaz(Database &db, Prompter &prompter, QWidget *parent = nullptr);
    ~TFrmCihaz() override;

    DeviceRecordSource *recordSource() const { return m_source; }
    QTableView *grid() const { return m_grid; }
    QSqlTableModel *model() const { return m_model; }

    // The grid's columns, in their order: field and caption.
    static QList<std::pair<QString, QString>> columns();

private:
    QTableView *m_grid;
    QSqlTableModel *m_model;
    DeviceRecordSource *m_source;
};
