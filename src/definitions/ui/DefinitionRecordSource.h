#pragma once

#include "common/ui/FormRecordSource.h"
#include "definitions/DefinitionNumbers.h"

#include <QVariantMap>

#include <functional>
#include <optional>

class Database;
struct TableSchema;

// A definitions page's table as a form: new records get the next number and
// the page's name, a number already used is refused with "Bu numara
// kullanılıyor...", a zero number with the page's message, and deleting
// asks the page's question. Pages add their own steps through the hooks.
class DefinitionRecordSource : public FormRecordSource
{
    Q_OBJECT
public:
    struct Rules
    {
        std::optional<DefinitionNumbers::Kind> numbering; // none: the cursor goes to the number
        QString zeroNumberMessage;                         // empty: no check of its own
        QString emptyNameMessage;                          // empty: "Ad" may stay blank
        bool keyMessage = true;                            // "Bu numara kullanılıyor..."
        QString deleteCaption;                             // empty: the navigator's plain question
        QString deleteText;
        bool deleteOkCancel = false; // OK/Cancel instead of Yes/No (No default)
    };

    // Opens the table (in `No` order, or the key order of the schema).
    DefinitionRecordSource(Database &db, const QString &table, const TableSchema &schema, Rules rules,
                           Prompter &prompter, QObject *parent = nullptr);

    const TableSchema &schema() const { return m_schema; }
    int highestNumber() const { return m_highest; }
    // "&Çoğalt": the next insert copies the shown record (when there is one).
    void insertDuplicate();
    bool isDuplicating() const { return m_duplicating; }

    // Page steps: after a new row got its defaults; before a post (false
    // refuses it; the step told the user); after a delete was confirmed.
    std::function<void(int row)> onNewRow;
    std::function<bool(int row)> onBeforePost;
    std::function<void(int row)> onDelete;

    // The empty value of a field (text "", numbers 0, time 00:00).
    static QVariant emptyValue(const TableSchema &schema, const QString &field);

    // Reads the table again, and the highest number with it (another
    // workstation may have added records).
    void refresh() override;

protected:
    void beforeInsert() override;
    void initNewRow(int row) override;
    bool beforePost(int row) override;
    bool postRefused(const QSqlError &error) override;
    void afterPost(int row) override;
    bool confirmDelete() override;
    void deleteRow(int row) override;

private:
    Database &m_db;
    QString m_table;
    const TableSchema &m_schema;
    Rules m_rules;
    int m_highest = 0;
    bool m_duplicating = false;
    QVariantMap m_buffer;
};
