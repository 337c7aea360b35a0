// The window's classic look: Qt's Windows style, drawn faster with the same pixels.
//
// The bevels and etched frames are filled as rectangles of one pixel instead of stroked as
// lines; the buttons, scroll bars, fields and group boxes that carry them make up most of the
// window. Where a pixel is more than one device pixel, or the painter turns or scales, and for
// the rarer states (a checked button), the Windows style draws as it does. Everything else,
// texts included, is the Windows style's own drawing. Scroll bars and button images grow and
// shrink with the layout of the window they are in; a scroll bar's arrows keep their proportion
// to their buttons, so that they stay visible on a small one. A scroll bar control (ScrollBar,
// not the scroll bars of lists, grids and the window) has a square thumb. A focus mark on a
// button or a thumb that would not stand out on the face is black or white.
#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;

// A window's property: the factor its layout is scaled by.
inline constexpr char kLayoutScaleProperty[] = "layoutScale";

class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;

 private:
  bool FilledPrimitive(PrimitiveElement element, const QStyleOption& option,
                       QPainter& painter) const;
  QRect TitleRoom(const QStyleOptionGroupBox& box, const QWidget& widget) const;
  void DrawScrollBarButton(bool add, const QStyleOption& option, QPainter& painter,
                           const QWidget* widget) const;
  bool FilledControl(ControlElement element, const QStyleOption& option, QPainter& painter) const;
};
