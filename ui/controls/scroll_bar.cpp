#include "ui/controls/scroll_bar.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt's scroll bar menu speaks English; every text of the window is German.
  setContextMenuPolicy(Qt::NoContextMenu);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      break;
    case Qt::Key_PageDown:
      triggerAction(SliderPageStepAdd);
      break;
    case Qt::Key_PageUp:
      triggerAction(SliderPageStepSub);
      break;
    default:
      QScrollBar::keyPressEvent(event);
  }
}

void ScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  // The style makes the thumb as long as the page step's share of the track. The thumb is to be
  // square, so the style is told the page step that gives it that length instead.
  const int arrows = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent, option, this);
  const int track = width() - arrows;
  const int thumb = height();
  const int range = maximum() - minimum();
  option->pageStep = track > thumb ? (thumb * range + track - thumb - 1) / (track - thumb) : 0;
}
