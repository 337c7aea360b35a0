// One-line texts drawn as QPainter::drawText(rect, flags, text) draws them, pixel for pixel, from
// a layout made the first time each text is drawn in its font, where Qt would lay the text out
// and shape it anew at every call. Only the line's place in the rectangle is reckoned at each
// call.
//
// It draws plain single lines only: texts with line breaks, tabs or mnemonics, wrapped or
// justified texts, right-to-left layouts, decorated fonts and painters that turn or scale are
// left to QPainter. It keeps at most a few hundred layouts and starts afresh beyond them.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPainter;
class QRect;

class LaidOutTexts {
 public:
  // Draws the text and returns true, or returns false and draws nothing where the text is left
  // to QPainter.
  bool Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

 private:
  struct Key {
    QString text;
    QFont font;
    int dpi;  // fonts that differ only in resolution compare equal
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.dpi);
  }

  const QTextLayout& LayoutOf(const QString& text, const QFont& font, int dpi);

  QHash<Key, std::shared_ptr<const QTextLayout>> layouts_;
};
