#include "ui/controls/bitmap_button.h"

#include <QMouseEvent>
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

}  // namespace

BitmapButton::BitmapButton(ButtonKind kind, const QString& caption, QWidget* parent)
    : QPushButton(parent), kind_(kind) {
  setFocusPolicy(Qt::TabFocus);
  const KindLook look = LookOf(kind);
  // The program's own images on every desktop: an icon theme's would change the window's look.
  setIcon(QIcon(PngImage(QString::fromLatin1(look.image))));
  setText(caption.isEmpty() ? QString::fromUtf8(look.caption) : caption);
  if (kind == ButtonKind::bkClose) {
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
  }
}

bool BitmapButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    click();
    return true;
  }
  return QPushButton::event(event);
}

void BitmapButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QPushButton::mousePressEvent(event);
}

void BitmapButton::paintEvent(QPaintEvent* event) {
  KeepImageSharp();
  QPushButton::paintEvent(event);
}

// Images are read only when another size is needed: most screens need none. An icon draws an
// image smaller to fit, never larger, but a smaller image drawn from a larger one is blurred: the
// window laid out at a larger scale and then back at its own takes its own image again.
void BitmapButton::KeepImageSharp() {
  constexpr int kImagePixels = 16;  // the kind's image at factor 1
  constexpr int kLargestFactor = 4;
  const double drawn = iconSize().width() * devicePixelRatioF();
  int factor = 1;
  while (factor < kLargestFactor && kImagePixels * factor < drawn) ++factor;
  if (factor == imageFactor_) return;
  imageFactor_ = factor;
  setIcon(QIcon(PngImage(QString::fromLatin1(LookOf(kind_).image), factor)));
}
