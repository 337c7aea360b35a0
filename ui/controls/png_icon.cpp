/*
 * Loads PNG files as pixmaps and, where the application's pixel ratio is above 1, adds the doubled
 * image to the icon.
 */
#include "ui/controls/png_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

QPixmap PngImage(const QString& path, int factor) {
  QString sized = path;
  if (factor > 1) sized.insert(sized.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(factor));
  if (!QFile::exists(sized)) return {};
  QImageReader reader(sized, "png");
  reader.setAutoDetectImageFormat(false);
  QPixmap image = QPixmap::fromImage(reader.read());
  // At factor 2 an image 32 pixels wide counts as 16 wide.
  image.setDevicePixelRatio(factor);
  return image;
}

QIcon PngIcon(const QString& path) {
  QIcon icon(PngImage(path));
  if (qApp->devicePixelRatio() <= 1) return icon;
  if (const QPixmap large = PngImage(path, 2); !large.isNull()) icon.addPixmap(large);
  return icon;
}
