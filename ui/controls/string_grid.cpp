#include "ui/controls/string_grid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>

#include "ui/controls/focus_mark.h"
#include "ui/controls/item_view_accessible.h"
#include "ui/controls/string_grid_model.h"

StringGrid::StringGrid(const GridSettings& settings, QWidget* parent)
    : QTableView(parent),
      cells_(new StringGridModel(settings.columnHeadings, settings.rows, this)) {
  // The headers are set up before the model arrives, so that no header measures its sections.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  SetCellSize(settings.rowHeight, settings.columnWidth);
  setModel(cells_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setWordWrap(false);
  setItemDelegate(new FocusMarkDelegate(this));
  // Tab leaves the grid instead of walking its cells.
  setTabKeyNavigation(false);
  // No menu on a right click: in the window only the left button acts, as on GNOME's scroll bars.
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  // The grid always has a current cell, which carries the focus mark.
  setCurrentIndex(cells_->index(0, 0));
  // A row at a time, as the classic grid scrolls; a reader is told of the rows it brings in.
  setVerticalScrollMode(ScrollPerItem);
  FollowShownRows(*this);
}

void StringGrid::SetCellSize(int rowHeight, int columnWidth) {
  // The header raises smaller sections to its minimum, so the minimum goes first.
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(std::min(rowHeight, columnWidth));
  }
  verticalHeader()->setDefaultSectionSize(rowHeight);
  horizontalHeader()->setDefaultSectionSize(columnWidth);
}

void StringGrid::SetCell(int column, int row, const QString& text) {
  cells_->SetCell(column, row, text);
}

QString StringGrid::Cell(int column, int row) const { return cells_->Cell(column, row); }

void StringGrid::ClearRowsFrom(int firstRow) { cells_->ClearRowsFrom(firstRow); }

void StringGrid::Clear() {
  cells_->ClearRowsFrom(0);
  setCurrentIndex(cells_->index(0, 0));
  scrollToTop();
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // QTableView would tell assistive technology of the new current cell by its place among the
  // cells and the headers; this grid's table has no headers, so the cell is told by its place
  // among the cells alone. QTableView's own is skipped on purpose.
  QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
  // Only where the focus is: a grid cleared while it has not got the focus moves its current
  // cell, but not the focus.
  TellTheCurrentItem(*this);
}
