// A push button of one of four stock kinds, each with its own small image, the same on every
// desktop.
//
// A kind brings a caption where the window gives none ("&Wiederholen", "S&chließen"); an OK
// button is one of the window's default buttons, and a close button closes its window. Enter and
// Space click a focused button; the mnemonic clicks at once, without Qt's delay for showing the
// button pressed, and with Shift held too. Only the left mouse button focuses and presses it.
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
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ButtonKind kind_;
};

// Makes Enter and Return, wherever the focus is in the window but on a button, click the window's
// first enabled default button in the order of its control tree; a focused button takes Enter
// itself. The key is decided at the focused control, so that no control around it, whatever a
// desktop's theme makes it do, can swallow the key. Call once the window has all its controls.
void EnterClicksTheDefaultButton(QWidget& window);
