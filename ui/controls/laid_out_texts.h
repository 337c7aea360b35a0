// One-line texts laid out once for each text and font, and drawn from that layout again, where Qt
// would lay the text out and shape it anew at every drawing. Draw draws as
// QPainter::drawText(rect, flags, text) does, pixel for pixel; only the line's place in the
// rectangle is reckoned at each call. PlainLine gives the layout itself, for texts placed as
// other parts of Qt place them.
//
// It lays out plain single lines only, mnemonics shown (underlined) or hidden included: texts
// with line breaks or tabs, wrapped or justified texts, right-to-left layouts, decorated fonts
// and painters that turn or scale are left to Qt. It keeps at most a few hundred layouts and starts
// afresh beyond them.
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

  // What an ampersand in a text stands for: itself, or the mark of a mnemonic, the letter after
  // it, which is underlined when shown ("&&" stands for one ampersand).
  enum class Mnemonics { None, Shown, Hidden };

  // The text laid out as one left-aligned line at (0, 0) in the font, or null where it is not a
  // plain line or the painter would not draw it as one. Kept until the next call.
  const QTextLayout* PlainLine(const QPainter& painter, const QString& text, const QFont& font,
                               Mnemonics mnemonics = Mnemonics::None);

 private:
  struct Key {
    QString text;
    QFont font;
    int dpi;  // fonts that differ only in resolution compare equal
    Mnemonics mnemonics;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.text, key.font, key.dpi, int(key.mnemonics));
  }

  const QTextLayout& LayoutOf(const Key& key);

  QHash<Key, std::shared_ptr<const QTextLayout>> layouts_;
};
