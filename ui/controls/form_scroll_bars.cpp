#include "ui/controls/form_scroll_bars.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

QScrollBar* WindowScrollBar(Qt::Orientation orientation, QWidget& window) {
  auto* bar = new QScrollBar(orientation, &window);
  bar->setFocusPolicy(Qt::NoFocus);
  // No menu on a right click: in the window only the left button acts, as on GNOME's scroll bars.
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  bar->setAccessibleName(orientation == Qt::Horizontal ? QStringLiteral("Fenster waagrecht")
                                                       : QStringLiteral("Fenster senkrecht"));
  bar->hide();
  return bar;
}

}  // namespace

FormScrollBars::FormScrollBars(QWidget& window, QWidget& content, QWidget& bottomBar)
    : QObject(&window),
      window_(window),
      content_(content),
      bar_(bottomBar),
      horizontal_(WindowScrollBar(Qt::Horizontal, window)),
      vertical_(WindowScrollBar(Qt::Vertical, window)),
      corner_(new QWidget(&window)) {
  // The square between the two scroll bars, in the window's face, over the content.
  corner_->setAutoFillBackground(true);
  corner_->hide();
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    connect(bar, &QScrollBar::valueChanged, this, &FormScrollBars::Scroll);
  }
  window.installEventFilter(this);
  // Focus events go to the focused control only.
  qApp->installEventFilter(this);
  Measure();
}

void FormScrollBars::Measure() {
  needed_ = QSize(std::max(content_.geometry().right(), bar_.geometry().right()) + 1,
                  bar_.geometry().bottom() + 1);
  Place();
}

void FormScrollBars::Place() {
  const int extent = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
  const QSize window = window_.size();
  // A scroll bar along one edge takes room from the other direction, which may then need one too.
  bool across = window.width() < needed_.width();
  bool down = window.height() < needed_.height();
  across = across || (down && window.width() - extent < needed_.width());
  down = down || (across && window.height() - extent < needed_.height());
  const QSize client(window.width() - (down ? extent : 0), window.height() - (across ? extent : 0));

  horizontal_->setRange(0, std::max(0, needed_.width() - client.width()));
  horizontal_->setPageStep(client.width());
  horizontal_->setSingleStep(20);
  horizontal_->setGeometry(0, client.height(), client.width(), extent);
  horizontal_->setVisible(across);
  vertical_->setRange(0, std::max(0, needed_.height() - client.height()));
  vertical_->setPageStep(client.height());
  vertical_->setSingleStep(20);
  vertical_->setGeometry(client.width(), 0, extent, client.height());
  vertical_->setVisible(down);
  corner_->setGeometry(client.width(), client.height(), extent, extent);
  corner_->setVisible(across && down);
  Scroll();
}

void FormScrollBars::Scroll() {
  const int extent = vertical_->isHidden() ? 0 : vertical_->width();
  const int clientWidth = window_.width() - extent;
  const int clientHeight = window_.height() - (horizontal_->isHidden() ? 0 : horizontal_->height());
  const int x = -horizontal_->value();
  content_.move(x, -vertical_->value());
  bar_.setGeometry(x, clientHeight - bar_.height(), std::max(needed_.width(), clientWidth - x),
                   bar_.height());
}

void FormScrollBars::ShowFocused(QWidget* focused) {
  if (focused == nullptr || !content_.isAncestorOf(focused)) return;
  const int clientWidth = window_.width() - (vertical_->isHidden() ? 0 : vertical_->width());
  const int clientHeight = bar_.y();
  // The control with the largest of the groups around it that fits the view, either way: a
  // control is seen with what belongs to it, and a group that was whole stays whole.
  const QRect alone(focused->mapTo(&content_, QPoint(0, 0)), focused->size());
  QRect across = alone;
  QRect down = alone;
  for (QWidget* group = focused->parentWidget(); group != &content_;
       group = group->parentWidget()) {
    const QRect place(group->mapTo(&content_, QPoint(0, 0)), group->size());
    if (place.width() <= clientWidth) across = place;
    if (place.height() <= clientHeight) down = place;
  }
  // In view, it stays where it is. Else the view goes where it is in view and the least of the
  // window is cut: nearest the window's start or its end, so that an edge of the window is not cut
  // for nothing and the window's far end, the status bar's total with it, comes into view with the
  // controls that stand at it; and a control is shown alike whichever way the focus came. The
  // control with its group first, then alone; larger than the view, its top left.
  const auto bringIn = [](QScrollBar& bar, QPair<int, int> group, QPair<int, int> control,
                          int room) {
    for (const auto& [start, end] : {group, control}) {
      const int lowest = std::max(bar.minimum(), end - room);
      const int highest = std::min(bar.maximum(), start);
      if (lowest > highest) continue;
      if (bar.value() < lowest || bar.value() > highest) {
        bar.setValue(lowest - bar.minimum() <= bar.maximum() - highest ? lowest : highest);
      }
      return;
    }
    bar.setValue(control.first);
  };
  bringIn(*horizontal_, {across.left(), across.right() + 1}, {alone.left(), alone.right() + 1},
          clientWidth);
  bringIn(*vertical_, {down.top(), down.bottom() + 1}, {alone.top(), alone.bottom() + 1},
          clientHeight);
}

bool FormScrollBars::eventFilter(QObject* watched, QEvent* event) {
  // A wheel turned over the window's own face, where no control took it: up and down, or, a
  // wheel tilted or a touchpad stroked sideways, left and right.
  if (watched == &window_ && event->type() == QEvent::Wheel) {
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? horizontal_ : vertical_;
    if (bar == vertical_ && bar->isHidden() && !horizontal_->isHidden()) {
      // Where the window scrolls only sideways, the plain wheel moves it sideways, down to the
      // right, as far as a scroll bar moves a notch.
      horizontal_->setValue(horizontal_->value() - turn.y() * QApplication::wheelScrollLines() *
                                                       horizontal_->singleStep() / 120);
      return true;
    }
    if (!bar->isHidden()) {
      QApplication::sendEvent(bar, event);
      return true;
    }
  }
  // The focus coming by the keyboard or by the program; a click already shows where it went, and
  // scrolling then would move the control away under the pointer. So would a focus the program
  // moves in answer to a click, and a double click's second click would land on another control.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      if (!answeringClick_) {
        answeringClick_ = true;
        // Once the click has been answered.
        QTimer::singleShot(0, this, [this] { answeringClick_ = false; });
      }
      break;
    case QEvent::FocusIn:
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason && !answeringClick_) {
        if (auto* focused = qobject_cast<QWidget*>(watched)) ShowFocused(focused);
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
