// A push button of one of four stock kinds, each with its own small image, the same on every
// desktop. The image is drawn from the one made for the smallest of one to four times its size
// that is at least as large as the button draws it, at the screen's density and the window's
// scale: made smaller where needed, never blown up.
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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void KeepImageSharp();

  ButtonKind kind_;
  int imageFactor_ = 1;  // the kind's image the icon holds, by its factor
};
