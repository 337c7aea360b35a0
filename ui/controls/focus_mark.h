// The focus mark of the lists and grids: a dotted rectangle in black or in white, whichever
// stands out more against the background it is drawn on, so that it shows with a contrast of
// at least 4.5:1 on every background, the navy and maroon grids included.
#pragma once

#include <QStyledItemDelegate>

#include "ui/controls/laid_out_texts.h"

class QColor;
class QPainter;
class QRect;

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& background);

// Draws a list's or grid's items as Qt does, but marks the current item with DrawFocusMark in
// place of the style's focus rectangle, which takes its colour from the window's face and is
// drawn almost black on a dark background. An item of one plain line of text, as every item of
// these lists and grids is, is drawn from a layout kept from its first drawing, at the place the
// style would give it; anything else the style draws.
class FocusMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  bool DrawPlainItem(QPainter& painter, const QStyleOptionViewItem& item,
                     const QStyle& style) const;

  mutable LaidOutTexts texts_;
};
