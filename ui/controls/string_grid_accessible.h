// What assistive technology reads of a StringGrid: a table of its rows and columns whose
// children are its cells alone, each named by its text, and each cell with its column's
// heading. The grid shows no headers, so they are not among the table's children; Qt's own
// table would list the hidden headers and a corner as well.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class StringGrid;

class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit StringGridAccessible(StringGrid* grid);
  ~StringGridAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  // Its description, unless the grid has one of its own: how many of its rows hold a text, which
  // its rows on the screen, always the same number, do not tell a reader.
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // A row and a column outside the grid give a cell of no place: never a null.
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The heading of a column, as its cells' header.
  QAccessibleInterface* ColumnHeader(int column) const;

 private:
  StringGrid* Grid() const;

  // The cells' and headings' interfaces, made when first asked for and kept until the grid goes.
  mutable QHash<int, QAccessible::Id> cells_;
  mutable QHash<int, QAccessible::Id> headers_;
  mutable QAccessible::Id outside_ = 0;
};
