// The window's classic look: Qt's Windows style, drawn faster with the same pixels.
//
// The bevels and etched frames are filled as rectangles of one pixel instead of stroked as
// lines; the buttons, scroll bars, fields and group boxes that carry them make up most of the
// window. Where a pixel is more than one device pixel, or the painter turns or scales, and for
// the rarer states (a pressed scroll arrow, a checked button), the Windows style draws as it does.
//
// The texts of labels, buttons and group box titles are laid out once and drawn from that layout
// again at every repaint, where Qt would shape them anew each time; texts of more than one plain
// line (wrapped, with tabs or line breaks) are drawn as Qt draws them. The parts of a group box
// are placed once for each size and title, where Qt would measure the title for every part
// again.
#pragma once

#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <vector>

#include "ui/controls/laid_out_texts.h"

class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;

 private:
  bool FilledPrimitive(PrimitiveElement element, const QStyleOption& option,
                       QPainter& painter) const;
  bool FilledControl(ControlElement element, const QStyleOption& option, QPainter& painter,
                     const QWidget* widget) const;

  // Where the Windows style placed a part of a group box, with all it placed it by.
  struct GroupBoxPart {
    SubControl part;
    QRect rect;
    QString title;
    int titleAlignment;
    QStyleOptionFrame::FrameFeatures features;
    SubControls subControls;
    int lineWidth;
    int midLineWidth;
    Qt::LayoutDirection direction;
    State state;
    QFontMetrics fontMetrics;
    QRect placed;
  };

  mutable LaidOutTexts laidOutTexts_;
  mutable std::vector<GroupBoxPart> groupBoxParts_;
};
