#pragma once

#include <QObject>

#include <functional>

class QWidget;

// F7 ("Kaydet") on the pass page's own editors (a movement time, a leave):
// the key posts what is being typed there instead of the main window's
// record source, which knows nothing of these editors.
class PostKeyFilter : public QObject
{
    Q_OBJECT
public:
    // The command's name in the change trail.
    static QString commandName();

    // Watches `root` and every widget inside it; `post` runs on F7.
    static void install(QWidget *root, std::function<void()> post);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PostKeyFilter(QWidget *root, std::function<void()> post);

    std::function<void()> m_post;
};
