// A push button of one of four stock kinds, each with its own small image.
//
// A kind brings a caption where the window gives none ("&Wiederholen", "S&chließen"); an OK
// button is one of the window's default buttons (the window decides what Enter clicks), and a
// close button closes its window. Enter and Space click a focused button, and the mnemonic
// clicks at once, without Qt's delay for showing the button pressed.
#pragma once

#include <QPushButton>

enum class ButtonKind { bkOK, bkIgnore, bkRetry, bkClose };

class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  BitmapButton(ButtonKind kind, QWidget* parent);

  // True for the kinds that Enter may click from anywhere in the window.
  bool IsDefaultKind() const { return kind_ == ButtonKind::bkOK; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ButtonKind kind_;
};
