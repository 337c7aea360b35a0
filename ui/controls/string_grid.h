// A grid of text cells without headers: fixed columns and rows, every row and column of one
// size, a vertical scroll bar only and without a menu, cells the user can neither edit nor
// select, and always a current cell with a focus mark that shows on any background. The program
// writes the cells; the grid shows them. Its columns have headings for assistive technology
// alone.
#pragma once

#include <QTableView>
#include <span>

class StringGridModel;

struct GridSettings {
  // One column for each heading, in UTF-8: what the column holds, as assistive technology
  // names it. The grid shows no headers.
  std::span<const char* const> columnHeadings;
  int rows;
  int rowHeight;
  int columnWidth;
};

class StringGrid : public QTableView {
  Q_OBJECT

 public:
  StringGrid(const GridSettings& settings, QWidget* parent);

  // Every row and every column anew at one size, as the window's layout changes its scale.
  void SetCellSize(int rowHeight, int columnWidth);

  void SetCell(int column, int row, const QString& text);
  QString Cell(int column, int row) const;
  void ClearRowsFrom(int firstRow);
  // Empties every cell and starts again at the top, the first cell current.
  void Clear();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  StringGridModel* cells_;
};
