// The window's classic look: Qt's Windows style, with the group boxes' etched frames filled as
// rectangles of one pixel instead of stroked as lines. The pixels are the same; filling them is
// about five times faster, and seven group boxes frame most of the window.
#pragma once

#include <QProxyStyle>

class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
