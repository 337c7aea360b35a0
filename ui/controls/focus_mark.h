// The focus mark of the lists and grids: a dotted rectangle in black or in white, whichever
// stands out more against the background it is drawn on, so that it shows with a contrast of
// at least 4.5:1 on every background, the navy and maroon grids included.
#pragma once

#include <QStyledItemDelegate>

class QColor;
class QPainter;
class QRect;

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& background);

// Draws a list's or grid's items as Qt does, but marks the current item with DrawFocusMark in
// place of the style's focus rectangle, which takes its colour from the window's face and is
// drawn almost black on a dark background.
class FocusMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};
