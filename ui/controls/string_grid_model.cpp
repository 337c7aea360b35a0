/*
 * Holds the texts in one flat vector and serves them to a view through Qt's table model interface.
 * SetCell and ClearRowsFrom find a cell through Slot and emit dataChanged only where a text really
 * changed. The numbers of rows and columns stay as constructed, so no row or column signals are
 * needed.
 */
#include "ui/controls/string_grid_model.h"

StringGridModel::StringGridModel(std::span<const char* const> headings, int rows, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(static_cast<int>(headings.size())),
      rows_(rows),
      cells_(headings.size() * static_cast<std::size_t>(rows)) {
  for (const char* heading : headings) headings_.push_back(QString::fromUtf8(heading));
}

std::size_t StringGridModel::Slot(int column, int row) const {
  Q_ASSERT(column >= 0 && column < columns_ && row >= 0 && row < rows_);
  // With 2 columns, column 1 of row 3 is slot 3 * 2 + 1 = 7.
  return static_cast<std::size_t>(row * columns_ + column);
}

void StringGridModel::SetCell(int column, int row, const QString& text) {
  QString& cell = cells_[Slot(column, row)];
  if (cell == text) return;
  cell = text;
  const QModelIndex changed = index(row, column);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

QString StringGridModel::Cell(int column, int row) const { return cells_[Slot(column, row)]; }

void StringGridModel::ClearRowsFrom(int firstRow) {
  // Stays -1 when nothing was cleared. With texts in rows 2 and 5 alone, rows 2 to 5 are
  // announced, the empty ones between included.
  int lastChanged = -1;
  int firstChanged = rows_;
  for (int row = firstRow; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      QString& cell = cells_[Slot(column, row)];
      if (cell.isEmpty()) continue;
      cell.clear();
      firstChanged = std::min(firstChanged, row);
      lastChanged = row;
    }
  }
  // One announcement for the whole block, so the view repaints once.
  if (lastChanged >= 0) {
    emit dataChanged(index(firstChanged, 0), index(lastChanged, columns_ - 1), {Qt::DisplayRole});
  }
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and a table's cells have no children.
  return parent.isValid() ? 0 : rows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Cell(index.column(), index.row());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headings_.value(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}
