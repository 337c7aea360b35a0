/*
 * Paints an item through Qt with its focus flag cleared, then draws the dotted outline over the
 * result.
 */
#include "ui/controls/focus_mark.h"

#include <QPainter>

#include "ui/controls/contrast.h"

void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& background) {
  QPen dotted(ContrastingMark(background), 0);
  dotted.setDashPattern({1, 1});
  painter.save();
  painter.setPen(dotted);
  painter.setBrush(Qt::NoBrush);
  // An outline one pixel wide reaches one pixel past its rectangle: unadjusted, 80 by 20 would
  // cover 81 by 21.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

void FocusMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem withoutFocus(option);
  withoutFocus.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(painter, withoutFocus, index);
  // Asks the caller's option, as the copy has lost the flag.
  if (option.state & QStyle::State_HasFocus) {
    const bool selected = option.state & QStyle::State_Selected;
    DrawFocusMark(*painter, option.rect,
                  option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
  }
}
