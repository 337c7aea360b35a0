// The window's classic look: Qt's Windows style, with its bevels and etched frames filled as
// rectangles of one pixel instead of stroked as lines. The pixels are the same; filling them is
// several times faster, and the buttons, scroll bars, fields and group boxes that carry them
// make up most of the window. Where a pixel is more than one device pixel, or the painter turns
// or scales, and for the rarer states (a pressed scroll arrow, a checked button), the Windows
// style draws as it does.
#pragma once

#include <QProxyStyle>

class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

 private:
  bool FilledPrimitive(PrimitiveElement element, const QStyleOption& option,
                       QPainter& painter) const;
  bool FilledControl(ControlElement element, const QStyleOption& option, QPainter& painter,
                     const QWidget* widget) const;
};
