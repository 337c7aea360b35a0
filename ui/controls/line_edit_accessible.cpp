/*
 * Answers assistive technology by asking the line edit anew at each call; the class keeps no copy
 * of the text, selection or cursor. Reading at, before or after an offset rests on PieceAt, which
 * turns the offset into a half-open range; the before and after readings then step over that
 * range's edge and ask textAtOffset for the neighbour. Offsets for selecting, moving the cursor
 * and plain reading are clamped into the text, while an offset outside it gets an empty answer
 * from the piece, rectangle and attribute readings.
 */
#include "ui/controls/line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "ui/controls/line_edit_indent.h"

namespace {

// An answer of no piece.
QString NoPiece(int* startOffset, int* endOffset) {
  *startOffset = *endOffset = -1;
  return {};
}

}  // namespace

// The role is that of a text field all the same; state() is what tells a reader that it cannot be
// written to.
LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The cast needs no check, as the constructor takes nothing but a QLineEdit.
QLineEdit* LineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Edit()->text();
  return QAccessibleWidget::text(t);
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Set after the base class has filled in the state, so that these two hold whatever it reported.
  state.readOnly = true;
  state.editable = false;
  return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the text interface is the second base class, at another address than the
  // object's start, and the void pointer returned keeps no type by which a caller could adjust it.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  if (selectionIndex != 0 || !Edit()->hasSelectedText()) {
    *startOffset = *endOffset = 0;
    return;
  }
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int count = characterCount();
  const int start = std::clamp(startOffset, 0, count);
  const int end = std::clamp(endOffset, 0, count);
  // QLineEdit takes a start and a length, and the length may be negative: offsets 5 and 2 give
  // start 5 and length -3, which selects from 2 to 5 with the cursor at 2.
  Edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) {
  Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  const int count = characterCount();
  const int start = std::clamp(startOffset, 0, count);
  // An end before the start is raised to it and reads as empty text. The start has to be clamped
  // first, since it is the lower bound here.
  const int end = endOffset == -1 ? count : std::clamp(endOffset, start, count);
  return Edit()->text().mid(start, end - start);
}

// An empty text or an offset outside it is refused with start and end unwritten. For the word at
// offset 5 of "ab cd" the search begins at 4, goes back to the boundary at 3 and on to the one at
// 5, which gives [3, 5), "cd".
bool LineEditAccessible::PieceAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start,
                                 int* end) const {
  const QString text = Edit()->text();
  const int count = static_cast<int>(text.size());
  if (offset == -1) offset = count;
  if (offset == -2) offset = cursorPosition();
  if (count == 0 || offset < 0 || offset > count) return false;
  if (boundaryType == QAccessible::CharBoundary && offset == count) {
    // No character after the last.
    *start = *end = count;
    // An empty piece still counts as found, so that textBeforeOffset can step back from the text's
    // end to the last character.
    return true;
  }
  // The text's end belongs to its last word, sentence or line.
  const int at = std::min(offset, count - 1);
  QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
  switch (boundaryType) {
    case QAccessible::CharBoundary:
      break;
    case QAccessible::WordBoundary:
      finderType = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
      finderType = QTextBoundaryFinder::Sentence;
      break;
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      // One line, one piece.
      *start = 0;
      *end = count;
      return true;
  }
  QTextBoundaryFinder finder(finderType, text);
  finder.setPosition(at);
  *start = finder.isAtBoundary() ? at : static_cast<int>(finder.toPreviousBoundary());
  // Looking for the previous boundary may have moved the finder, so it is put back on the
  // character.
  finder.setPosition(at);
  const qsizetype next = finder.toNextBoundary();
  *end = next < 0 ? count : static_cast<int>(next);
  *start = std::max(*start, 0);
  return true;
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  if (!PieceAt(offset, boundaryType, startOffset, endOffset)) {
    return NoPiece(startOffset, endOffset);
  }
  return text(*startOffset, *endOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  int start = 0;
  int end = 0;
  // A piece that starts at 0 has none before it. Without this test the lookup below would get -1,
  // which PieceAt takes for the text's end, and would answer with the last piece.
  if (!PieceAt(offset, boundaryType, &start, &end) || start == 0) {
    return NoPiece(startOffset, endOffset);
  }
  return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  int start = 0;
  int end = 0;
  // The end is exclusive, so it is the next piece's first offset. At the text's end the lookup
  // below would give the last word or sentence again, hence the test.
  if (!PieceAt(offset, boundaryType, &start, &end) || end >= characterCount()) {
    return NoPiece(startOffset, endOffset);
  }
  return textAtOffset(end, boundaryType, startOffset, endOffset);
}

// Counts UTF-16 units, as the edit's cursor positions do; a character outside the basic plane
// takes two.
int LineEditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
  const QString text = Edit()->text();
  if (offset < 0 || offset >= text.size()) return {};
  const QFontMetrics metrics(Edit()->font());
  const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
  const int x =
      contents.left() + kLineEditTextIndent + metrics.horizontalAdvance(text.left(offset));
  // Centres the line in height: with the contents' top at 2, a height of 20 and a font height of
  // 14, y is 5.
  const int y = contents.top() + (contents.height() - metrics.height()) / 2;
  const QRect drawn(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
  return QRect(Edit()->mapToGlobal(drawn.topLeft()), drawn.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint inside = Edit()->mapFromGlobal(point);
  if (!Edit()->rect().contains(inside)) return -1;
  return Edit()->cursorPositionAt(inside);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of the edit's own font: no attributes of their own.
  const int count = characterCount();
  if (offset == -1) offset = count;
  if (offset < 0 || offset > count) return NoPiece(startOffset, endOffset);
  *startOffset = 0;
  *endOffset = count;
  return {};
}
