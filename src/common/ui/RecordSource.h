#pragma once

#include <QFlags>
#include <QObject>

// What the main window's shared record navigator acts on: a child window's
// table, with a current record and browse / edit / insert states. A child
// window binds one while it is active (TFrmAna::bindRecordSource).
class RecordSource : public QObject
{
    Q_OBJECT
public:
    enum Action { Insert = 0x1, Delete = 0x2, Edit = 0x4, Post = 0x8, Cancel = 0x10, Refresh = 0x20 };
    Q_DECLARE_FLAGS(Actions, Action)
    static constexpr Actions allActions() { return Actions(0x3f); }

    using QObject::QObject;

    virtual bool isEmpty() const = 0;
    virtual bool atStart() const = 0;
    virtual bool atEnd() const = 0;
    virtual bool isEditing() const = 0;   // editing or inserting
    virtual bool isInserting() const = 0;
    virtual bool canModify() const { return true; }

    virtual void first() = 0;
    virtual void prior() = 0;
    virtual void next() = 0;
    virtual void last() = 0;
    // Each may throw VeskError; the navigator shows it and the record stays
    // as it was (a refused post stays in edit).
    virtual void insert() = 0;
    virtual void remove() = 0;
    virtual void edit() = 0;
    virtual void post() = 0;
    virtual void cancel() = 0;
    virtual void refresh() = 0;

    // The navigator buttons the window wants shown.
    Actions visibleActions() const { return m_visible; }
    void setVisibleActions(Actions actions) { m_visible = actions; }

private:
    Actions m_visible = allActions();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RecordSource::Actions)
