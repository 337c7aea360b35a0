#include "ui/controls/list_box.h"

#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws a line as Qt does, but reports the list's line height as its size.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

ListBox::ListBox(int itemHeight, QWidget* parent) : QListWidget(parent) {
  // A grid size would also set the height, but a grid without a width leaves paging searching
  // an empty rectangle for the next line forever.
  setItemDelegate(new FixedHeightDelegate(itemHeight, this));
  setUniformItemSizes(true);
  // Qt's scroll bar menu speaks English; every text of the window is German.
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}
