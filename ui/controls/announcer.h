// Tells assistive technology what has just happened, without showing anything on the screen.
//
// A screen reader hears of a change that its user did not cause by moving the focus only when
// the program tells it in a way it presents: Orca, for one, passes over new texts of labels,
// but speaks a notification each time one appears. The announcer is such a notification, of no
// size and never drawn; the window's pixels stay as they are. Qt 6.8 brings the event made for
// this, QAccessibleAnnouncementEvent, which a screen reader speaks as an announcement; with Qt
// 6.8 or later Announce sends that event, and the invisible control goes.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Appears anew with the text as its name, so that a screen reader speaks it once.
  void Announce(const QString& text);
};
