// An icon of the program's own PNG images.
#pragma once

#include <QIcon>

class QString;

// The icon of a PNG image and, on a screen of higher pixel density, of its twice as large "@2x"
// sibling where there is one. The images are read as PNG without asking Qt's image
// plugins what they might be, which would load every one of them.
QIcon PngIcon(const QString& path);
