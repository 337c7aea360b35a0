// An icon of the program's own PNG images.
#pragma once

#include <QIcon>
#include <QPixmap>

class QString;

// The PNG image of a path, or for a factor above 1 its sibling made for that many times its size
// ("ok@3x.png"), marked as drawn at that many device pixels a pixel; a null pixmap where there is
// none. Read as PNG without asking Qt's image plugins what it might be, which would load every
// one of them.
QPixmap PngImage(const QString& path, int factor = 1);

// The icon of a PNG image and, on a screen of higher pixel density, of its twice as large "@2x"
// sibling where there is one.
QIcon PngIcon(const QString& path);
