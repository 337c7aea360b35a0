#include "ui/controls/bitmap_button.h"

#include <QKeyEvent>
#include <QShortcutEvent>

#include "ui/controls/png_icon.h"

namespace {

struct KindLook {
  const char* image;    // shipped in the resources
  const char* caption;  // the kind's own caption, shown where the window gives none
};

KindLook LookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::bkOK:
      return {":/buttons/ok.png", "OK"};
    case ButtonKind::bkIgnore:
      return {":/buttons/ignore.png", "&Ignorieren"};
    case ButtonKind::bkRetry:
      return {":/buttons/retry.png", "&Wiederholen"};
    case ButtonKind::bkClose:
      return {":/buttons/close.png", "S&chließen"};
  }
  Q_UNREACHABLE();
}

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

BitmapButton::BitmapButton(ButtonKind kind, const QString& caption, QWidget* parent)
    : QPushButton(parent), kind_(kind) {
  const KindLook look = LookOf(kind);
  // The program's own images on every desktop: an icon theme's would change the window's look.
  setIcon(PngIcon(QString::fromLatin1(look.image)));
  setText(caption.isEmpty() ? QString::fromUtf8(look.caption) : caption);
  // A mnemonic is a letter, whether Shift is held or not.
  if (const QKeySequence mnemonic = QKeySequence::mnemonic(text()); !mnemonic.isEmpty()) {
    grabShortcut(
        QKeySequence(mnemonic[0].key() | (mnemonic[0].keyboardModifiers() | Qt::ShiftModifier)));
  }
  // Focused by Tab, and by the left button in mousePressEvent: a right or middle click must not
  // move the focus, or the next Enter would click this button.
  setFocusPolicy(Qt::TabFocus);
  if (kind == ButtonKind::bkClose) {
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
  }
}

bool BitmapButton::event(QEvent* event) {
  // Qt answers a mnemonic with animateClick(), which clicks only 100 ms later; the program's
  // buttons click at once, so that a key press has finished its work when it returns.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void BitmapButton::keyPressEvent(QKeyEvent* event) {
  // Enter clicks a focused button of any kind, as Space does. Qt's way, autoDefault, would
  // also make the style draw the bevel a pixel inside the button on every side, keeping room
  // for a default button's frame.
  if (IsEnter(*event)) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void BitmapButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QPushButton::mousePressEvent(event);
}

namespace {

// Enter on a control of the window that is not a button clicks the window's first enabled
// default button. It watches each control itself, so that the key is decided where the focus is,
// before the control's parents, which a desktop's theme may have take the key; and after a
// screen reader, which may take the key for itself first.
class DefaultButtonKeys : public QObject {
 public:
  explicit DefaultButtonKeys(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || qobject_cast<BitmapButton*>(watched) != nullptr) {
      return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!IsEnter(key) || (key.modifiers() & ~Qt::KeypadModifier)) return false;
    for (BitmapButton* button : window_.findChildren<BitmapButton*>()) {
      if (button->IsDefaultKind() && button->isEnabled()) {
        button->click();
        break;
      }
    }
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void EnterClicksTheDefaultButton(QWidget& window) {
  auto* keys = new DefaultButtonKeys(window);
  window.installEventFilter(keys);
  for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(keys);
}
