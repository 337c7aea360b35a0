// How a test's failure shows Qt's values: a text as its characters in quotes, a colour by its
// name, a rectangle, size or point by its numbers, instead of googletest's list of characters
// cut at 32 and its bytes of an object it does not know.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* os) {
  *os << colour.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << "x" << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
  *os << "(" << point.x() << ", " << point.y() << ")";
}

// A text in a failure's own message (EXPECT_... << text), as PrintTo shows it.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
  PrintTo(text, &os);
  return os;
}
