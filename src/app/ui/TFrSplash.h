#pragma once

#include <QTimer>
#include <QWidget>

// The product picture. At start it closes itself one second after it first
// becomes the active window, or when clicked; shown by "Hakkında" it has no
// timer and closes when clicked or when it loses the focus.
class TFrSplash : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { StartUp, About };

    explicit TFrSplash(Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    const QTimer &closeTimer() const { return m_closeTimer; }
    // Centres the window on its screen.
    void centre();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    Mode m_mode;
    QTimer m_closeTimer;
    bool m_wasActive = false;
};
