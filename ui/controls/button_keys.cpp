#include "ui/controls/button_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/controls/bitmap_button.h"

namespace {

bool IsEnter(const QKeyEvent& key) {
  // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter and the like don't
  // count.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         !(key.modifiers() & ~Qt::KeypadModifier);
}

// The window's first enabled default button, if it has default buttons; null where it has none.
// found: whether it has any.
BitmapButton* DefaultButton(const QWidget& window, bool& found) {
  found = false;
  for (BitmapButton* button : window.findChildren<BitmapButton*>()) {
    if (!button->IsEnterDefault()) continue;
    found = true;
    if (button->isEnabled()) return button;
  }
  return nullptr;
}

// The enabled, shown button of the window whose mnemonic is the key's letter, pressed with Alt
// and Shift; Qt's own shortcut takes the letter with Alt alone.
BitmapButton* MnemonicWithShift(const QWidget& window, const QKeyEvent& key) {
  if (key.modifiers() != (Qt::AltModifier | Qt::ShiftModifier)) return nullptr;
  for (BitmapButton* button : window.findChildren<BitmapButton*>()) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
    // "&Wiederholen" gives Alt+W, whose key() is W without the modifier; a caption without a
    // mnemonic gives an empty sequence, which has no element 0.
    if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key() && button->isEnabled() &&
        button->isVisible()) {
      return button;
    }
  }
  return nullptr;
}

class ButtonKeys : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    return KeyPress(*widget, qobject_cast<BitmapButton*>(widget), *static_cast<QKeyEvent*>(event));
  }

 private:
  static bool KeyPress(const QWidget& widget, BitmapButton* button, const QKeyEvent& key) {
    if (BitmapButton* mnemonic = MnemonicWithShift(*widget.window(), key)) {
      mnemonic->click();
      return true;
    }
    if (!IsEnter(key)) return false;
    if (button != nullptr) {
      button->click();
      return true;
    }
    bool hasDefaults = false;
    BitmapButton* target = DefaultButton(*widget.window(), hasDefaults);
    if (target != nullptr) target->click();
    // True even if every default button is disabled: Enter is then swallowed rather than passed to
    // the control.
    return hasDefaults;
  }
};

}  // namespace

void InstallButtonKeys() { qApp->installEventFilter(new ButtonKeys(qApp)); }
