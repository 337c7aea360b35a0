// Scroll bars for a window whose controls extend past its client area, as the classic platform
// gives a window that is smaller than its controls need.
//
// The window holds a content control at its top left and a bar docked to its bottom edge. While
// the window is large enough, the content keeps its place and the bar spans the bottom edge.
// Smaller, a scroll bar at the bottom and one at the right edge reach the rest: both move the
// content, and the bottom one moves the bar sideways too, so that each of its panels can be
// brought into view. The keyboard focus moving by key or by the program to a control out of
// sight, not in answer to a click, and the wheel turned or tilted over the window's own face,
// scroll as well; where only the bottom scroll bar shows, the plain wheel moves sideways. The
// scroll bars take no focus.
#pragma once

#include <QObject>
#include <QSize>

class QScrollBar;
class QWidget;

class FormScrollBars : public QObject {
  Q_OBJECT

 public:
  // The content and the bar as the window lays them out when it is large enough.
  FormScrollBars(QWidget& window, QWidget& content, QWidget& bottomBar);

  // Places the content, the bar and the scroll bars for the window's size; call on every resize.
  void Place();
  // Takes the content's and the bar's sizes and places anew, where the window has laid them out
  // again at their unscrolled places.
  void Measure();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Scroll();
  void ShowFocused(QWidget* focused);

  QWidget& window_;
  QWidget& content_;
  QWidget& bar_;
  QSize needed_;  // the content and the bar below it
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  QWidget* corner_;
  bool answeringClick_ = false;  // while a mouse button's press or release is delivered
};
