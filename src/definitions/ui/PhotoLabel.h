#pragma once

#include <QLabel>

// A person's photo scaled into a fixed frame; empty when the person has
// none or the file cannot be read.
class PhotoLabel : public QLabel
{
    Q_OBJECT
public:
    PhotoLabel(const QSize &size, QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const { return m_path; }

private:
    QString m_path;
};
