#include "ui/controls/string_grid_accessible.h"

#include <QStringList>

#include "ui/controls/string_grid.h"

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : ItemViewAccessible(grid, QAccessible::Table) {}

QString StringGridAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty()) {
    return ItemViewAccessible::text(t);
  }
  const auto* grid = static_cast<const StringGrid*>(widget());
  const auto rowText = [&](int row) {
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column) {
      const QString cell = grid->Cell(column, row);
      if (!cell.isEmpty()) cells << columnDescription(column) + QLatin1Char(' ') + cell;
    }
    return cells.join(QStringLiteral(", "));
  };
  int filled = 0;
  for (int row = 0; row < rowCount(); ++row) {
    if (!rowText(row).isEmpty()) ++filled;
  }
  if (filled == 0) return QStringLiteral("leer");
  const QString rows = filled == 1 ? QStringLiteral("1 Zeile gefüllt")
                                   : QStringLiteral("%1 Zeilen gefüllt").arg(filled);
  // Qt tells a reader of the focus on the grid, not of its current cell; telling the cell as
  // well made Orca cut the description short, so the current row is told here.
  const int current = grid->currentIndex().row();
  const QString currentText = rowText(current);
  return currentText.isEmpty()
             ? QStringLiteral("%1; aktuell Zeile %2 leer").arg(rows).arg(current + 1)
             : QStringLiteral("%1; aktuell %2").arg(rows, currentText);
}
