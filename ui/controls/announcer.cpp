/*
 * Hides, renames and shows a widget of no size, as only a hidden one can appear.
 */
#include "ui/controls/announcer.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::Announce(const QString& text) {
  hide();
  setAccessibleName(text);
  show();
}
