// A list of text lines, kept in the order they were added, every line of one fixed height.
//
// The line height comes from the lines' own size, so that Qt's item geometry stays whole and
// paging, searching by typing and scrolling work as in any list. The program adds and clears
// the lines; the user can only look at them and move the current line. A list with lines always
// has a current line, which carries a focus mark that shows on any background; an empty list
// marks its first line's place when it has the focus; where its lines go while it has the focus,
// a screen reader is told that the focus is on the list itself. Its scroll bars have no menu of
// their own.
#pragma once

#include <QListWidget>

class ListBox : public QListWidget {
  Q_OBJECT

 public:
  ListBox(int itemHeight, QWidget* parent);
  ~ListBox() override;

  // Every line anew at one height, as the window's layout changes its scale.
  void SetLineHeight(int itemHeight);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void KeepACurrentLine();
  void KeepAReadersFocus();

  int itemHeight_;
};
