#include "ui/controls/item_view_accessible.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace {

// What a heading and a cell of the view have alike: they belong to the view, have no children,
// and cannot be written.
class ViewPartAccessible : public QAccessibleInterface {
 public:
  explicit ViewPartAccessible(QAbstractItemView* view) : view_(view) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_->window()->windowHandle(); }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<QAbstractItemView> view_;
};

// A column's heading, which the grid does not show: what a reader says of the column's cells.
class ColumnHeaderAccessible : public ViewPartAccessible {
 public:
  ColumnHeaderAccessible(QAbstractItemView* view, int column)
      : ViewPartAccessible(view), column_(column) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? view_->model()->headerData(column_, Qt::Horizontal).toString()
                                  : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = true;
    return state;
  }

 private:
  int column_;
};

// What a cell and the cell of no place have alike: a place in the view's table, one cell large,
// without a row's header.
class CellPartAccessible : public ViewPartAccessible, public QAccessibleTableCellInterface {
 public:
  using ViewPartAccessible::ViewPartAccessible;

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  QAccessibleInterface* table() const override { return parent(); }
};

// A table's cell or a list's line.
class CellAccessible : public CellPartAccessible {
 public:
  CellAccessible(QAbstractItemView* view, int row, int column)
      : CellPartAccessible(view), row_(row), column_(column) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Index().data().toString() : QString();
  }
  QRect rect() const override {
    const QRect cell = view_->visualRect(Index());
    return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override {
    return InList() ? QAccessible::ListItem : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.focused = view_->hasFocus() && view_->currentIndex() == Index();
    state.selectable = view_->selectionMode() != QAbstractItemView::NoSelection;
    state.selected = isSelected();
    state.invisible = !view_->isVisible();
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(Index()));
    return state;
  }

  bool isSelected() const override { return view_->selectionModel()->isSelected(Index()); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    if (InList()) return {};
    return {static_cast<ItemViewAccessible*>(parent())->ColumnHeader(column_)};
  }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }

 private:
  QModelIndex Index() const { return view_->model()->index(row_, column_); }
  bool InList() const { return parent()->role() == QAccessible::List; }

  int row_;
  int column_;
};

// What a reader is given for a row and a column outside the view: a cell of no place, empty and
// invisible. Qt's bridge takes a table's cell without asking whether there is one, and a null
// would end the program on a reader's question.
class OutsideCellAccessible : public CellPartAccessible {
 public:
  using CellPartAccessible::CellPartAccessible;

  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = true;
    return state;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
};

// The rows of a view in view, as a reader is told of them as the view scrolls. The view scrolls
// a row at a time, so its scroll bar says which rows are in view: from its position, a page's
// worth and the row partly in view after them. Asking the view itself would make it lay itself
// out in the middle of a change.
class ShownRows : public QObject {
 public:
  explicit ShownRows(QAbstractItemView& view)
      : QObject(&view), view_(view), first_(view.verticalScrollBar()->value()) {
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &ShownRows::Follow);
  }

 private:
  void Follow(int first) {
    if (QAccessible::isActive()) {
      Tell(first_, first, QAccessible::ObjectHide);
      Tell(first, first_, QAccessible::ObjectShow);
    }
    first_ = first;
  }

  // Tells a reader of each cell of the rows in view from one first row that are not in view from
  // the other.
  void Tell(int from, int other, QAccessible::Event told) const {
    const int page = view_.verticalScrollBar()->pageStep();
    const int last = std::min(from + page, view_.model()->rowCount() - 1);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&view_)->tableInterface();
    for (int row = from; row <= last; ++row) {
      if (row >= other && row <= other + page) continue;
      for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleEvent event(table->cellAt(row, column), told);
        QAccessible::updateAccessibility(&event);
      }
    }
  }

  QAbstractItemView& view_;
  int first_;  // in view when last told
};

}  // namespace

ItemViewAccessible::ItemViewAccessible(QAbstractItemView* view, QAccessible::Role role)
    : QAccessibleWidget(view, role) {}

QString ItemViewAccessible::text(QAccessible::Text t) const {
  // An empty list is told so, as an empty grid is: Orca would name it alone, as "Liste".
  if (t == QAccessible::Description && role() == QAccessible::List && rowCount() == 0 &&
      widget()->accessibleDescription().isEmpty()) {
    return QStringLiteral("leer");
  }
  return QAccessibleWidget::text(t);
}

ItemViewAccessible::~ItemViewAccessible() {
  for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  for (const QAccessible::Id id : std::as_const(headers_)) {
    QAccessible::deleteAccessibleInterface(id);
  }
  if (outside_ != 0) QAccessible::deleteAccessibleInterface(outside_);
}

QAbstractItemView* ItemViewAccessible::View() const {
  return static_cast<QAbstractItemView*>(widget());
}

void* ItemViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int ItemViewAccessible::rowCount() const { return View()->model()->rowCount(); }

int ItemViewAccessible::columnCount() const { return View()->model()->columnCount(); }

int ItemViewAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* ItemViewAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto known = cells_.constFind(index);
  if (known != cells_.constEnd()) return QAccessible::accessibleInterface(*known);
  auto* cell = new CellAccessible(View(), index / columnCount(), index % columnCount());
  cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* ItemViewAccessible::ColumnHeader(int column) const {
  const auto known = headers_.constFind(column);
  if (known != headers_.constEnd()) return QAccessible::accessibleInterface(*known);
  auto* header = new ColumnHeaderAccessible(View(), column);
  headers_.insert(column, QAccessible::registerAccessibleInterface(header));
  return header;
}

QString ItemViewAccessible::columnDescription(int column) const {
  if (role() == QAccessible::List) return {};
  return View()->model()->headerData(column, Qt::Horizontal).toString();
}

QAccessibleInterface* ItemViewAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
    if (outside_ == 0) {
      outside_ = QAccessible::registerAccessibleInterface(new OutsideCellAccessible(View()));
    }
    return QAccessible::accessibleInterface(outside_);
  }
  return child(row * columnCount() + column);
}

QList<int> ItemViewAccessible::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) {
    if (!rows.contains(index.row())) rows.push_back(index.row());
  }
  return rows;
}

int ItemViewAccessible::selectedCellCount() const {
  return static_cast<int>(View()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> ItemViewAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) {
    cells.push_back(cellAt(index.row(), index.column()));
  }
  return cells;
}

bool ItemViewAccessible::isRowSelected(int row) const {
  return row >= 0 && row < rowCount() &&
         View()->selectionModel()->isRowSelected(row, View()->rootIndex());
}

int ItemViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr || child->parent() != this || cell->rowIndex() < 0) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* ItemViewAccessible::childAt(int x, int y) const {
  const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
  return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void TellTheCurrentItem(QAbstractItemView& view) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid() || !view.hasFocus() || !QAccessible::isActive()) return;
  QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&view);
  QAccessibleEvent focus(&view, QAccessible::Focus);
  focus.setChild(
      reading->indexOfChild(reading->tableInterface()->cellAt(current.row(), current.column())));
  QAccessible::updateAccessibility(&focus);
}

void TellTheCurrentItemOnEntry(QAbstractItemView& view) {
  QMetaObject::invokeMethod(
      &view,
      [view = QPointer(&view)] {
        if (view) TellTheCurrentItem(*view);
      },
      Qt::QueuedConnection);
}

void FollowShownRows(QAbstractItemView& view) { new ShownRows(view); }
