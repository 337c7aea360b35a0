// What assistive technology reads of a line edit that only displays its text: the text, by
// character, word, sentence or line, with its selection and where each character is drawn. Qt 6.4's
// own reading of a line edit spins for ever where a reader asks for the word or sentence at the
// text's end, and offers to write into an edit that cannot be written; this one answers every
// offset at once and is not editable.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit);

  // Its value is its text.
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  // The piece of the text of the boundary's kind at, before or after an offset (-1: the text's
  // end, -2: the cursor's place); an empty piece at -1, -1 where there is none.
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  // Where the character at the offset is drawn on the screen; an empty rectangle for an offset
  // outside the text.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QLineEdit* Edit() const;
  // The piece of the boundary's kind that holds the text's character at offset, or for the
  // text's end its last piece (no character), as [start, end); false where there is none.
  bool PieceAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const;
};
