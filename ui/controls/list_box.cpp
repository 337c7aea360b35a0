#include "ui/controls/list_box.h"

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>

#include "ui/controls/focus_mark.h"
#include "ui/controls/item_view_accessible.h"

namespace {

// Reports the list's line height as every line's size.
class FixedHeightDelegate : public FocusMarkDelegate {
 public:
  FixedHeightDelegate(const int& height, QObject* parent)
      : FocusMarkDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {FocusMarkDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  const int& height_;  // the list's
};

}  // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : QListWidget(parent), itemHeight_(itemHeight) {
  // A grid size would also set the height, but a grid without a width leaves paging searching
  // an empty rectangle for the next line forever.
  setItemDelegate(new FixedHeightDelegate(itemHeight_, this));
  setUniformItemSizes(true);
  // No menu on a right click: in the window only the left button acts, as on GNOME's scroll bars.
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::KeepACurrentLine);
  connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::KeepAReadersFocus);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::KeepAReadersFocus);
}

// The list widget clears its lines as it goes, after this part of it has gone.
ListBox::~ListBox() { disconnect(model(), nullptr, this, nullptr); }

void ListBox::SetLineHeight(int itemHeight) {
  itemHeight_ = itemHeight;
  doItemsLayout();
}

// The line a screen reader had the focus on is gone with the lines, and Qt tells it of no other:
// the reader would be left on a dead object, silent to every key until the focus moved. It is
// told that the focus is on the list.
void ListBox::KeepAReadersFocus() {
  if (!hasFocus() || currentIndex().isValid()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

// A list with lines and the focus has a current line, which carries the focus mark: lines that
// come into a focused empty list, or a click below the lines that focuses it, make the first one
// current, without selecting it. Only then: Qt tells a screen reader that the focus is on the
// new current line, also where the list has not got the focus.
void ListBox::KeepACurrentLine() {
  if (hasFocus() && count() > 0 && !currentIndex().isValid()) {
    setCurrentRow(0, QItemSelectionModel::NoUpdate);
  }
}

void ListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() == 0 && hasFocus()) {
    QPainter painter(viewport());
    DrawFocusMark(painter, QRect(0, 0, viewport()->width(), itemHeight_),
                  palette().color(QPalette::Base));
  }
}

// Without a current line Qt repaints nothing when the focus comes or goes.
void ListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  KeepACurrentLine();
  TellTheCurrentItemOnEntry(*this);
  if (count() == 0) viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (count() == 0) viewport()->update();
}
