#include "ui/controls/string_grid_accessible.h"

#include <QPointer>

#include "ui/controls/string_grid.h"

namespace {

// What a heading and a cell of the grid have alike: they belong to the grid, have no children,
// and cannot be written.
class GridPartAccessible : public QAccessibleInterface {
 public:
  explicit GridPartAccessible(StringGrid* grid) : grid_(grid) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_->window()->windowHandle(); }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<StringGrid> grid_;
};

// A column's heading, which the grid does not show: what a reader says of the column's cells.
class ColumnHeaderAccessible : public GridPartAccessible {
 public:
  ColumnHeaderAccessible(StringGrid* grid, int column)
      : GridPartAccessible(grid), column_(column) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? grid_->model()->headerData(column_, Qt::Horizontal).toString()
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

class CellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface {
 public:
  CellAccessible(StringGrid* grid, int row, int column)
      : GridPartAccessible(grid), row_(row), column_(column) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? grid_->Cell(column_, row_) : QString();
  }
  QRect rect() const override {
    const QRect cell = grid_->visualRect(Index());
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.focused = grid_->hasFocus() && grid_->currentIndex() == Index();
    state.invisible = !grid_->isVisible();
    state.offscreen = !grid_->viewport()->rect().intersects(grid_->visualRect(Index()));
    return state;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    return {static_cast<StringGridAccessible*>(parent())->ColumnHeader(column_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QModelIndex Index() const { return grid_->model()->index(row_, column_); }

  int row_;
  int column_;
};

// What a reader is given for a row and a column outside the grid: a cell of no place, empty and
// invisible. Qt's bridge takes a table's cell without asking whether there is one, and a null
// would end the program on a reader's question.
class OutsideCellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface {
 public:
  using GridPartAccessible::GridPartAccessible;

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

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
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
  QAccessibleInterface* table() const override { return parent(); }
};

}  // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() {
  for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  for (const QAccessible::Id id : std::as_const(headers_)) {
    QAccessible::deleteAccessibleInterface(id);
  }
  if (outside_ != 0) QAccessible::deleteAccessibleInterface(outside_);
}

StringGrid* StringGridAccessible::Grid() const { return static_cast<StringGrid*>(widget()); }

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString StringGridAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty()) {
    return QAccessibleWidget::text(t);
  }
  int filled = 0;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (!Grid()->Cell(column, row).isEmpty()) {
        ++filled;
        break;
      }
    }
  }
  if (filled == 0) return QStringLiteral("leer");
  return filled == 1 ? QStringLiteral("1 Zeile gefüllt")
                     : QStringLiteral("%1 Zeilen gefüllt").arg(filled);
}

int StringGridAccessible::rowCount() const { return Grid()->model()->rowCount(); }

int StringGridAccessible::columnCount() const { return Grid()->model()->columnCount(); }

int StringGridAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* StringGridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto known = cells_.constFind(index);
  if (known != cells_.constEnd()) return QAccessible::accessibleInterface(*known);
  auto* cell = new CellAccessible(Grid(), index / columnCount(), index % columnCount());
  cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

QAccessibleInterface* StringGridAccessible::ColumnHeader(int column) const {
  const auto known = headers_.constFind(column);
  if (known != headers_.constEnd()) return QAccessible::accessibleInterface(*known);
  auto* header = new ColumnHeaderAccessible(Grid(), column);
  headers_.insert(column, QAccessible::registerAccessibleInterface(header));
  return header;
}

QString StringGridAccessible::columnDescription(int column) const {
  return Grid()->model()->headerData(column, Qt::Horizontal).toString();
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
    if (outside_ == 0) {
      outside_ = QAccessible::registerAccessibleInterface(new OutsideCellAccessible(Grid()));
    }
    return QAccessible::accessibleInterface(outside_);
  }
  return child(row * columnCount() + column);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (cell == nullptr || child->parent() != this || cell->rowIndex() < 0) return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
  const QModelIndex index = Grid()->indexAt(Grid()->viewport()->mapFromGlobal(QPoint(x, y)));
  return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}
