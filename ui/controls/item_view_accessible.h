// What assistive technology reads of a grid or a list: a table of the view's rows and columns
// (a list's one column), whose children are its cells alone, each named by its text, and each
// cell of a table with its column's heading. A grid shows no headers, so they are not among the
// table's children; Qt's own table would list the hidden headers and a corner as well. Every row
// and column a reader asks for is answered, in range or not: Qt's bridge takes what it is given
// without asking, and a null would end the program.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

class ItemViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // role: QAccessible::Table with cells of role Cell, or QAccessible::List with ListItem lines.
  ItemViewAccessible(QAbstractItemView* view, QAccessible::Role role);
  ~ItemViewAccessible() override;

  // A list's description, unless it has one of its own: "leer" while it has no lines.
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // A row and a column outside the view give a cell of no place: never a null.
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return selectedCellCount(); }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The heading of a table's column, as its cells' header.
  QAccessibleInterface* ColumnHeader(int column) const;

 protected:
  QAbstractItemView* View() const;

 private:
  // The cells' and headings' interfaces, made when first asked for and kept until the view goes.
  mutable QHash<int, QAccessible::Id> cells_;
  mutable QHash<int, QAccessible::Id> headers_;
  mutable QAccessible::Id outside_ = 0;
};

// Tells a reader that the focus is on the view's current cell or line, where the view has the
// focus and a current one.
void TellTheCurrentItem(QAbstractItemView& view);

// The same once the focus has come to the view: Qt tells a reader of the focus on the view itself
// after the view has taken it, and a reader that heard of the view last would stay on it, naming
// no current item.
void TellTheCurrentItemOnEntry(QAbstractItemView& view);

// Tells a reader of the view's cells or lines that come into view and go out of it as the view
// scrolls, a row at a time. Qt tells of none, and a reader that had once asked for a cell out
// of view (Orca's flat review asks for them all) would keep it for hidden: Orca then read a row
// that had scrolled into view with the one cell it was on.
void FollowShownRows(QAbstractItemView& view);
