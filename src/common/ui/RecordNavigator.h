#pragma once

#include "common/ui/RecordSource.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class Prompter;
class QAction;
class QToolBar;
class QWidget;

// The "Kayıt" tool bar: first / prior / next / last (prior and next repeat
// while held) and the navigator (insert, delete, edit, post, cancel,
// refresh), acting on the record source the active child window bound.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    RecordNavigator(QToolBar *bar, Prompter &prompter, QObject *parent = nullptr);

    // Binds the source of `owner`; the binding goes when the owner does.
    void bind(QWidget *owner, RecordSource *source);
    // Drops the binding when it belongs to `owner`.
    void unbind(QWidget *owner);
    RecordSource *source() const { return m_source; }
    QWidget *owner() const { return m_owner; }

    QAction *action(Button button) const { return m_actions.value(button); }
    // Enables and shows the buttons for the bound source's state.
    void updateState();
    // F7: posts the record being edited in the source of the focused control
    // (a widget can name its source with the property "recordSource"), else
    // the bound one.
    void postFocused(QWidget *focus);

private:
    void run(Button button);

    Prompter &m_prompter;
    QHash<Button, QAction *> m_actions;
    QPointer<QWidget> m_owner;
    QPointer<RecordSource> m_source;
};
