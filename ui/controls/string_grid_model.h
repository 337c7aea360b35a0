// The cells of a StringGrid: a fixed table of texts, all empty at first, that the user cannot
// edit. Writing a cell's current text again changes nothing and announces nothing.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  StringGridModel(int columns, int rows, QObject* parent);

  void SetCell(int column, int row, const QString& text);
  QString Cell(int column, int row) const;
  // Empties every cell of the rows from firstRow to the last.
  void ClearRowsFrom(int firstRow);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::size_t Slot(int column, int row) const;

  int columns_;
  int rows_;
  std::vector<QString> cells_;  // row by row
};
