#include "ui/classic_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // The etched frame the Windows style draws for a group box: a dark rectangle one pixel in
  // from the bottom right, and a light one one pixel in from the top left, at one device pixel
  // a pixel. Elsewhere the style draws as it does.
  if (element != PE_FrameGroupBox || frame == nullptr || frame->lineWidth != 1 ||
      frame->midLineWidth != 0 || (frame->features & QStyleOptionFrame::Flat) ||
      painter->device()->devicePixelRatio() != 1 || frame->rect.width() < 5 ||
      frame->rect.height() < 5) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const QRect r = frame->rect;
  const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
  const int w = r.width(), h = r.height();
  const QColor dark = frame->palette.dark().color();
  const QColor light = frame->palette.light().color();
  painter->fillRect(x1, y1, w - 1, 1, dark);
  painter->fillRect(x1, y2 - 1, w - 1, 1, dark);
  painter->fillRect(x1, y1, 1, h - 1, dark);
  painter->fillRect(x2 - 1, y1, 1, h - 1, dark);
  painter->fillRect(x1 + 1, y1 + 1, w - 3, 1, light);
  painter->fillRect(x1 + 1, y1 + 2, 1, h - 4, light);
  painter->fillRect(x1, y2, w, 1, light);
  painter->fillRect(x2, y1, 1, h - 1, light);
}
