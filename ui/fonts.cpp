#include "ui/fonts.h"

#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#endif

namespace {

struct StandIn {
  std::string_view windows;
  const char* standIn;
};

// The window is drawn with the stand-ins everywhere, so that it looks and fits alike on every
// machine. Asked for by the Windows fonts' names, Qt would first search its fallbacks for them
// and only then take the stand-in, so the stand-in is asked for directly.
constexpr StandIn kStandIns[] = {{"MS Sans Serif", "Liberation Sans"},
                                 {"Courier New", "Liberation Mono"},
                                 {"Times New Roman", "Liberation Serif"}};

}  // namespace

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
void LoadOwnFonts() {
#ifdef Q_OS_WIN
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
#else
  const QDir fonts(QStringLiteral(":/liberation"));
#endif
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    QFontDatabase::addApplicationFont(fonts.filePath(file));
  }
}
#endif

QFont FontOf(const FontChoice& choice) {
  const auto standIn =
      std::find_if(std::begin(kStandIns), std::end(kStandIns),
                   [&choice](const StandIn& known) { return known.windows == choice.family; });
  Q_ASSERT(standIn != std::end(kStandIns));
  QFont font(QString::fromLatin1(standIn->standIn));
  font.setPixelSize(choice.pixelHeight);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  // Every text of the window is Western European, which each stand-in font covers whole; without
  // merging, Qt does not look up fallback fonts for characters that never come.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont FontAsDrawn(const QWidget& control) {
  QFont drawn = control.font();
  drawn.setPixelSize(static_cast<int>(
      std::lround(QFontInfo(control.font()).pixelSize() * control.devicePixelRatioF())));
  return drawn;
}
