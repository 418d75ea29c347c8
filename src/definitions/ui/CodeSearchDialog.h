#pragma once

#include "definitions/CodeTableSearch.h"
#include "definitions/ui/SearchDialog.h"

// "Mesai Arama", "İzin Arama", "Takvim Arama", "Ayarlar Arama",
// "Departman Arama": finds a row of a code table; on close the chosen row's
// `No` becomes the selection value the caller reads (kept when no row).
class CodeSearchDialog : public SearchDialog
{
    Q_OBJECT
public:
    CodeSearchDialog(Database &db, const PeriodTableNames &names, CodeTableSearch::Kind kind, Prompter &prompter,
                     QWidget *parent = nullptr);

    CodeTableSearch::Kind kind() const { return m_kind; }
    // The department dialog serves both department tables.
    void setKind(CodeTableSearch::Kind kind);
    int selectionValue() const { return m_selection; }

protected:
    void search() override;
    void storeChoice(int row) override;

private:
    Database &m_db;
    PeriodTableNames m_names;
    CodeTableSearch::Kind m_kind;
    QList<QVariantList> m_rows;
    int m_selection = 0;
};
