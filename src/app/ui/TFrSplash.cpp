#include "app/ui/TFrSplash.h"

#include "common/TurkishLocale.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
// Without a window manager the splash may never become active; it then
// closes after this long instead of staying on top for good.
constexpr int NeverActivatedMs = 4000;
} // namespace

TFrSplash::TFrSplash(Mode mode, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_mode(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TurkishLocale::applicationTitle());
    setFixedSize(480, 280);
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    if (m_mode == Mode::StartUp)
        QTimer::singleShot(NeverActivatedMs, this, [this] {
            if (!m_wasActive)
                close();
        });
}

void TFrSplash::centre()
{
    if (const QScreen *s = screen())
        move(s->geometry().center() - rect().center());
}

void TFrSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(130, 161, 209));
    background.setColorAt(1, QColor(38, 64, 112));
    p.fillRect(rect(), background);
    p.setPen(QColor(255, 255, 255, 60));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPoint(width() - 60, 60), 30 + i * 26, 30 + i * 26);

    p.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(32, 50, width() - 64, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VESK"));
    QFont subtitle = font();
    subtitle.setPointSize(15);
    p.setFont(subtitle);
    p.drawText(QRect(32, 120, width() - 64, 30), Qt::AlignLeft, QStringLiteral("Personel Devam Kontrol"));
    QFont small = font();
    small.setPointSize(9);
    p.setFont(small);
    p.drawText(QRect(32, height() - 48, width() - 64, 20), Qt::AlignLeft,
               TurkishLocale::applicationTitle() + QStringLiteral("  ·  Velmora"));
    p.setPen(QColor(255, 255, 255, 120));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFrSplash::mousePressEvent(QMouseEvent *)
{
    close();
}

bool TFrSplash::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_wasActive) {
        m_wasActive = true;
        if (m_mode == Mode::StartUp)
            m_closeTimer.start(1000);
    } else if (event->type() == QEvent::WindowDeactivate && m_mode == Mode::About && m_wasActive) {
        close();
    }
    return QWidget::event(event);
}
