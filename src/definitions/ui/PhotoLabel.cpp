#include "definitions/ui/PhotoLabel.h"

#include <QPixmap>

PhotoLabel::PhotoLabel(const QSize &size, QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(size);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
}

void PhotoLabel::setPath(const QString &path)
{
    m_path = path;
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull())
        clear();
    else
        setPixmap(picture.scaled(size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
