// The cells of a StringGrid: a fixed table of texts, all empty at first, that the user cannot
// edit, with a heading for each column. Writing a cell's current text again changes nothing and
// announces nothing.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // One column for each heading, in UTF-8.
  StringGridModel(std::span<const char* const> headings, int rows, QObject* parent);

  void SetCell(int column, int row, const QString& text);
  QString Cell(int column, int row) const;
  // Empties every cell of the rows from firstRow to the last.
  void ClearRowsFrom(int firstRow);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::size_t Slot(int column, int row) const;

  int columns_;
  int rows_;
  std::vector<QString> cells_;  // row by row
  QStringList headings_;
};
