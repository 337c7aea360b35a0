// A push button of one of four stock kinds, each with its own small image, the same on every
// desktop. The image is drawn from the one made for the smallest of one to four times its size
// that is at least as large as the button draws it, at the screen's density and the window's
// scale: made smaller where needed, never blown up.
//
// A kind brings a caption where the window gives none ("&Wiederholen", "S&chließen"), and a close
// button closes its window. A button takes the keyboard focus by Tab and by the left mouse button
// only: after a right or middle click the next Enter still goes where it went before. Its
// mnemonic, Alt with the underlined letter, clicks it at once, without Qt's delay for showing it
// pressed, so that a key press has done its work when it returns. Which buttons Enter clicks from
// anywhere in the window is the window's to say; Enter and the mnemonics with Shift held reach
// the buttons through button_keys.h.
#pragma once

#include <QPushButton>

enum class ButtonKind { bkOK, bkIgnore, bkRetry, bkClose };

class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  // An empty caption takes the kind's own.
  BitmapButton(ButtonKind kind, const QString& caption, QWidget* parent);

  // Whether Enter may click it from anywhere in its window. Not Qt's default button, which the
  // style would draw with a frame of its own, and which Enter would click before the window's
  // own rule.
  void SetEnterDefault(bool enterDefault) { enterDefault_ = enterDefault; }
  bool IsEnterDefault() const { return enterDefault_; }

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void KeepImageSharp();

  ButtonKind kind_;
  bool enterDefault_ = false;
  int imageFactor_ = 1;  // the kind's image the icon holds, by its factor
};
