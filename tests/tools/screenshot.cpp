// Renders the program's window after a draw, a sort and a credit into a PNG file, for the
// README, optionally with the keyboard focus on a control named by its field, as it opens on a
// screen of the given size, under a desktop's colour scheme named as the tests name it, or in a
// GNOME look the program follows: high-contrast, high-contrast-inverse, dark-theme, or
// text-scaling=FACTOR. The draws come from a fixed seed, so that the picture changes only when
// the window does.
#include <QApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "colour_schemes.h"
#include "core/seeded_indices.h"
#include "ui/application.h"
#include "ui/colours.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/screen_fit.h"

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: %s OUTPUT.png [FOCUSED_CONTROL | WIDTHxHEIGHT | SCHEME | GNOME_LOOK]\n",
                 argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  PrepareApplication();
  const auto* scheme =
      argc == 3 ? std::ranges::find_if(
                      kSchemes,
                      [&](const Scheme& known) { return std::strcmp(known.name, argv[2]) == 0; })
                : std::end(kSchemes);
  const QString look = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
  const bool highContrast = look.startsWith(u"high-contrast");
  const bool underScheme = scheme != std::end(kSchemes) || highContrast || look == u"dark-theme";
  if (scheme != std::end(kSchemes)) QApplication::setPalette(PaletteOf(*scheme));
  if (highContrast) QApplication::setPalette(HighContrastPalette(look.endsWith(u"inverse")));
  if (look == u"dark-theme") QApplication::setPalette(ThemePalette(true));
  const bool scaled = look.startsWith(u"text-scaling=");
  SeededIndices indices(1958);
  const bool onScreen = QRegularExpression(QStringLiteral("^\\d+x\\d+$")).match(look).hasMatch();
  const QStringList screen = look.split(u'x');
  const double scale = onScreen
                           ? FittingLayoutScale(TForm1::kClientSize, kWindowFont.pixelHeight,
                                                QSize(screen[0].toInt(), screen[1].toInt()), 1, 1)
                       : scaled ? look.section(u'=', 1).toDouble()
                                : 1.0;
  TForm1 window(indices, scale);
  window.ShowHighContrast(highContrast);
  ShowMainWindow(window);
  // The platform activates the window by an event, and only an active window shows its focus.
  for (int round = 0; round < 100 && !window.isActiveWindow(); ++round) {
    QApplication::processEvents();
  }
  window.ValScB->setValue(24);
  window.ValueBtn->click();
  window.SortBtn->click();
  window.CarryBtn->click();
  if (argc == 3 && !onScreen && !underScheme && !scaled) {
    auto* focused = window.findChild<QWidget*>(QString::fromLatin1(argv[2]));
    if (focused == nullptr) {
      std::fprintf(stderr, "screenshot: no control %s\n", argv[2]);
      return 2;
    }
    focused->setFocus(Qt::TabFocusReason);
  }
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
