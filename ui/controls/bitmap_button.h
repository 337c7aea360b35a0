// A push button of one of four stock kinds, each with its own small image, the same on every
// desktop.
//
// A kind brings a caption where the window gives none ("&Wiederholen", "S&chließen"); an OK
// button is one of the window's default buttons, and a close button closes its window. How keys
// and clicks reach the buttons is button_keys.h's.
#pragma once

#include <QPushButton>

enum class ButtonKind { bkOK, bkIgnore, bkRetry, bkClose };

class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  // An empty caption takes the kind's own.
  BitmapButton(ButtonKind kind, const QString& caption, QWidget* parent);

  // True for the kinds that Enter may click from anywhere in the window.
  bool IsDefaultKind() const { return kind_ == ButtonKind::bkOK; }

 private:
  ButtonKind kind_;
};
