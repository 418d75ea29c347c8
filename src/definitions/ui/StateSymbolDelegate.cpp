#include "definitions/ui/StateSymbolDelegate.h"

#include "definitions/MovementPairModel.h"
#include "definitions/MovementStates.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int Step = 16;

void drawSymbol(QPainter *p, const QString &symbol, const QRect &box)
{
    const QRectF r = QRectF(box).adjusted(3, 3, -3, -3);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (symbol == QLatin1String("iptal")) {
        p->setPen(QPen(QColor(200, 0, 0), 2));
        p->drawLine(r.topLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomLeft());
    } else if (symbol == QLatin1String("denklestirme")) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(40, 80, 220));
        p->drawEllipse(r);
    } else if (symbol == QLatin1String("onay")) {
        p->setPen(QPen(QColor(0, 140, 0), 2));
        p->drawPolyline(QPolygonF{QPointF(r.left(), r.center().y()), QPointF(r.center().x() - 1, r.bottom()),
                                  QPointF(r.right(), r.top())});
    } else {
        QPainterPath triangle;
        triangle.moveTo(r.center().x(), r.top());
        triangle.lineTo(r.bottomRight());
        triangle.lineTo(r.bottomLeft());
        triangle.closeSubpath();
        p->setPen(QPen(QColor(160, 0, 0), 1));
        p->setBrush(QColor(255, 210, 0));
        p->drawPath(triangle);
        p->drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom() - 3));
    }
    p->restore();
}
} // namespace

QStringList StateSymbolDelegate::symbolsOf(const QModelIndex &index)
{
    const int state = index.data(MovementPairModel::StateRole).toInt();
    QStringList symbols;
    if (state & MovementStates::Cancelled)
        symbols.append(QStringLiteral("iptal"));
    if (state & MovementStates::Balancing)
        symbols.append(QStringLiteral("denklestirme"));
    if (state & MovementStates::Approved)
        symbols.append(QStringLiteral("onay"));
    if (symbols.isEmpty() && index.data(MovementPairModel::FaultRole).toBool())
        symbols.append(QStringLiteral("hata"));
    return symbols;
}

void StateSymbolDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem small = option;
    small.font.setPointSizeF(std::max(6.0, option.font.pointSizeF() - 2));
    const QStringList symbols = symbolsOf(index);
    // The amount goes after the symbols.
    small.rect.setLeft(option.rect.left() + int(symbols.size()) * Step);
    QStyledItemDelegate::paint(painter, small, index);
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const QRect box(option.rect.left() + int(i) * Step, option.rect.top() + (option.rect.height() - Step) / 2, Step, Step);
        drawSymbol(painter, symbols.at(i), box);
    }
}
