#include "ui/controls/laid_out_texts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLine>
#include <QTextOption>

namespace {

// Flags under which QPainter lays a text out in more than one plain line or in another way.
constexpr int kNotOnePlainLine = Qt::TextWordWrap | Qt::TextWrapAnywhere |
                                 Qt::TextJustificationForced | Qt::AlignJustify |
                                 Qt::TextForceRightToLeft | Qt::TextIncludeTrailingSpaces;

// Characters QPainter turns into something else before it lays a text out, and spaces at either
// end, which it measures apart.
bool IsPlainLine(const QString& text) {
  if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return false;
  for (const QChar c : text) {
    if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator) {
      return false;
    }
  }
  return true;
}

// Past this many texts in their fonts the layouts are dropped and made anew as they are drawn.
constexpr qsizetype kMostLayouts = 512;

}  // namespace

const QTextLayout* LaidOutTexts::PlainLine(const QPainter& painter, const QString& text,
                                           const QFont& font, Mnemonics mnemonics) {
  if (!IsPlainLine(text) || painter.worldTransform().type() > QTransform::TxTranslate ||
      font.underline() || font.overline() || font.strikeOut()) {
    return nullptr;
  }
  return &LayoutOf({text, font, painter.device()->logicalDpiY(), mnemonics});
}

bool LaidOutTexts::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  if ((flags & kNotOnePlainLine) ||
      (painter.layoutDirection() != Qt::LeftToRight && !(flags & Qt::TextForceLeftToRight))) {
    return false;
  }
  Mnemonics mnemonics = Mnemonics::None;
  if (flags & Qt::TextHideMnemonic) {
    mnemonics = Mnemonics::Hidden;
  } else if (flags & Qt::TextShowMnemonic) {
    mnemonics = Mnemonics::Shown;
  }
  const QTextLayout* layout = PlainLine(painter, text, painter.font(), mnemonics);
  if (layout == nullptr) return false;
  if (painter.pen().style() == Qt::NoPen) return true;
  const QTextLine line = layout->lineAt(0);
  const QRectF r(rect);

  // The line's place in the rectangle, reckoned as QPainter reckons it: from the line's ascent
  // and descent, not from its height in whole pixels.
  const qreal width = line.naturalTextWidth();
  const qreal height = line.ascent() + line.descent();
  qreal yOffset = 0;
  if (flags & Qt::AlignBottom) {
    yOffset = r.height() - height;
  } else if (flags & Qt::AlignVCenter) {
    yOffset = (r.height() - height) / 2;
  }
  qreal boundsXOffset = 0;
  if (flags & Qt::AlignRight) {
    boundsXOffset = r.width() - width;
  } else if (flags & Qt::AlignHCenter) {
    boundsXOffset = (r.width() - width) / 2;
  }
  const QRectF bounds(r.x() + boundsXOffset, r.y() + yOffset, width, height);
  const bool clip = !(flags & Qt::TextDontClip) && !r.contains(bounds);
  if (clip) {
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
  }
  const qreal advance = line.horizontalAdvance();
  qreal xOffset = 0;
  if (flags & Qt::AlignRight) {
    xOffset = r.width() - advance;
  } else if (flags & Qt::AlignHCenter) {
    xOffset = (r.width() - advance) / 2;
  }
  line.draw(&painter, QPointF(r.x() + xOffset, r.y() + yOffset));
  if (clip) painter.restore();
  return true;
}

const QTextLayout& LaidOutTexts::LayoutOf(const Key& key) {
  if (const auto found = layouts_.constFind(key); found != layouts_.cend()) return **found;
  if (layouts_.size() >= kMostLayouts) layouts_.clear();
  // The ampersands of mnemonics taken out, and the letters after them underlined when shown.
  QString text;
  QList<QTextLayout::FormatRange> underlined;
  for (qsizetype i = 0; i < key.text.size(); ++i) {
    if (key.mnemonics != Mnemonics::None && key.text[i] == u'&') {
      if (++i == key.text.size()) break;
      if (key.text[i] != u'&' && key.mnemonics == Mnemonics::Shown) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        underlined.push_back({int(text.size()), 1, underline});
      }
    }
    text += key.text[i];
  }
  // Laid out as QPainter lays out a line it is not to wrap: left-aligned, as wide as it likes.
  auto layout = std::make_shared<QTextLayout>(text, key.font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout->setTextOption(option);
  layout->setFormats(underlined);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  QTextLine line = layout->createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  layout->endLayout();
  return **layouts_.insert(key, std::move(layout));
}
