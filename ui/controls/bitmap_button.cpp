#include "ui/controls/bitmap_button.h"

#include <QIcon>
#include <QKeyEvent>
#include <QShortcutEvent>

#include "ui/controls/png_icon.h"

namespace {

struct KindLook {
  const char* themeIcon;  // the desktop's icon for the kind, where its theme has one
  const char* ownImage;   // our own image, shipped in the resources
  const char* caption;    // the kind's own caption, shown where the window gives none
};

KindLook LookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::bkOK:
      return {"dialog-ok", ":/buttons/ok.png", "OK"};
    case ButtonKind::bkIgnore:
      return {nullptr, ":/buttons/ignore.png", "&Ignorieren"};
    case ButtonKind::bkRetry:
      return {"view-refresh", ":/buttons/retry.png", "&Wiederholen"};
    case ButtonKind::bkClose:
      return {"window-close", ":/buttons/close.png", "S&chließen"};
  }
  Q_UNREACHABLE();
}

}  // namespace

BitmapButton::BitmapButton(ButtonKind kind, QWidget* parent) : QPushButton(parent), kind_(kind) {
  const KindLook look = LookOf(kind);
  const QIcon ownImage = PngIcon(QString::fromLatin1(look.ownImage));
  setIcon(look.themeIcon ? QIcon::fromTheme(QString::fromLatin1(look.themeIcon), ownImage)
                         : ownImage);
  setText(QString::fromUtf8(look.caption));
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
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
