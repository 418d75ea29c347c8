#include "common/ui/RecordNavigator.h"

#include "common/ui/ToolIcons.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

struct ButtonSpec
{
    RecordNavigator::Button button;
    ToolIcons::Glyph glyph;
    const char16_t *hint;
    RecordSource::Action action; // 0 for the four moves
    QKeyCombination key = {};    // the keyboard's way to the button
};

using B = RecordNavigator::Button;
using G = ToolIcons::Glyph;
const ButtonSpec kNavigatorButtons[] = {
    {B::First, G::First, u"İlk Kayıt", RecordSource::Action(0), {}},
    {B::Prior, G::Prior, u"Önceki Kayıt", RecordSource::Action(0), {}},
    {B::Next, G::Next, u"Sonraki Kayıt", RecordSource::Action(0), {}},
    {B::Last, G::Last, u"Son Kayıt", RecordSource::Action(0), {}},
    {B::Insert, G::Insert, u"Kayıt Ekle", RecordSource::Insert, Qt::Key_Insert},
    {B::Delete, G::Delete, u"Kayıt Sil", RecordSource::Delete, Qt::CTRL | Qt::Key_Delete},
    {B::Edit, G::Edit, u"Kayıt Düzelt", RecordSource::Edit, {}},
    {B::Post, G::Post, u"Kaydet", RecordSource::Post, {}},
    {B::Cancel, G::Cancel, u"İptal", RecordSource::Cancel, Qt::Key_Escape},
    {B::Refresh, G::Refresh, u"Yenile", RecordSource::Refresh, {}},
};

void setEnabled(QAction *action, bool enabled)
{
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

void setVisible(QAction *action, bool visible)
{
    if (action->isVisible() != visible)
        action->setVisible(visible);
}

} // namespace

RecordNavigator::RecordNavigator(QToolBar *bar, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , m_prompter(prompter)
{
    for (const ButtonSpec &entry : kNavigatorButtons) {
        if (entry.button == B::Insert)
            bar->addSeparator();
        auto *action = bar->addAction(ToolIcons::icon(entry.glyph), QString::fromUtf16(entry.hint));
        QString tip = QString::fromUtf16(entry.hint);
        if (entry.key.key() != Qt::Key_unknown) {
            // Disabled while there is nothing to do, so the key stays free for the window.
            action->setShortcut(QKeySequence(entry.key));
            action->setShortcutContext(Qt::WindowShortcut);
            tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
        }
        action->setToolTip(tip);
        action->setStatusTip(QString::fromUtf16(entry.hint));
        action->setEnabled(false);
        m_actions.insert(entry.button, action);
        connect(action, &QAction::triggered, this, [this, b = entry.button] { run(b); });
        if (entry.button == B::Prior || entry.button == B::Next) {
            if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
                tool->setAutoRepeat(true);
                tool->setAutoRepeatDelay(500);
                tool->setAutoRepeatInterval(50);
            }
        }
    }
}

void RecordNavigator::bind(QWidget *owner, RecordSource *source)
{
    m_owner = owner;
    m_source = source;
    updateState();
}

void RecordNavigator::unbind(QWidget *owner)
{
    if (m_owner == owner || !m_owner) {
        m_owner = nullptr;
        m_source = nullptr;
        updateState();
    }
}

void RecordNavigator::updateState()
{
    RecordSource *s = m_source;
    const bool browsing = s && !s->isEditing();
    setEnabled(m_actions[B::First], s && !s->atStart());
    setEnabled(m_actions[B::Prior], s && !s->atStart());
    setEnabled(m_actions[B::Next], s && !s->atEnd());
    setEnabled(m_actions[B::Last], s && !s->atEnd());
    setEnabled(m_actions[B::Insert], s && s->canModify() && !s->isInserting());
    setEnabled(m_actions[B::Delete], s && s->canModify() && !s->isEmpty());
    setEnabled(m_actions[B::Edit], browsing && s->canModify() && !s->isEmpty());
    setEnabled(m_actions[B::Post], s && s->isEditing());
    setEnabled(m_actions[B::Cancel], s && s->isEditing());
    setEnabled(m_actions[B::Refresh], browsing);
    const RecordSource::Actions visible = s ? s->visibleActions() : RecordSource::allActions();
    for (const ButtonSpec &entry : kNavigatorButtons)
        if (entry.action != 0)
            setVisible(m_actions[entry.button], visible.testFlag(entry.action));
}

void RecordNavigator::run(Button button)
{
    RecordSource *s = m_source;
    if (!s)
        return;
    try {
        switch (button) {
        case B::First:
            s->first();
            break;
        case B::Prior:
            s->prior();
            break;
        case B::Next:
            s->next();
            break;
        case B::Last:
            s->last();
            break;
        case B::Insert:
            s->insert();
            break;
        case B::Delete:
            s->remove();
            break;
        case B::Edit:
            s->edit();
            break;
        case B::Post:
            s->post();
            break;
        case B::Cancel:
            s->cancel();
            break;
        case B::Refresh:
            s->refresh();
            break;
        }
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    updateState();
}

void RecordNavigator::postFocused(QWidget *focus)
{
    RecordSource *target = nullptr;
    for (QWidget *w = focus; w && !target; w = w->parentWidget())
        target = qobject_cast<RecordSource *>(w->property("recordSource").value<QObject *>());
    if (!target)
        target = m_source;
    if (!target || !target->isEditing())
        return;
    try {
        target->post();
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    updateState();
}
