#include "ui/controls/png_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

QPixmap ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QIcon PngIcon(const QString& path) {
  QIcon icon(ReadPng(path));
  if (qApp->devicePixelRatio() <= 1) return icon;
  QString twice = path;
  twice.insert(twice.lastIndexOf(u'.'), QStringLiteral("@2x"));
  if (QFile::exists(twice)) {
    QPixmap large = ReadPng(twice);
    large.setDevicePixelRatio(2);
    icon.addPixmap(large);
  }
  return icon;
}
