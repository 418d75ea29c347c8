#include "definitions/ui/PostKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace {
bool isPostKey(const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F7 && key->modifiers() == Qt::NoModifier;
}
} // namespace

QString PostKeyFilter::commandName()
{
    return QStringLiteral("F7 Kaydet");
}

void PostKeyFilter::install(QWidget *root, std::function<void()> post)
{
    auto *filter = new PostKeyFilter(root, std::move(post));
    root->installEventFilter(filter);
    for (QWidget *child : root->findChildren<QWidget *>())
        child->installEventFilter(filter);
}

PostKeyFilter::PostKeyFilter(QWidget *root, std::function<void()> post)
    : QObject(root)
    , m_post(std::move(post))
{
}

bool PostKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Taking the shortcut override keeps the main window's F7 from firing;
    // the key press then comes here.
    if (event->type() == QEvent::ShortcutOverride && isPostKey(event)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && isPostKey(event)) {
        m_post();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
