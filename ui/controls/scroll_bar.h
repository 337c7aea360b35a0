// A horizontal scroll bar that answers keys as a Windows scroll bar does.
//
// Right and Down step towards the maximum, Left and Up towards the minimum (Qt inverts the
// arrows of a horizontal bar), Page Down and Page Up move by a page, Home and End go to the
// ends. It takes the keyboard focus by Tab and by click, and has no menu. The window's
// style draws its thumb square, as the classic desktop draws a scroll bar control's: the page
// step sets how far a page moves, not how long the thumb is.
#pragma once

#include <QScrollBar>

class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
