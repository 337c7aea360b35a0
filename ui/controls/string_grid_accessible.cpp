#include "ui/controls/string_grid_accessible.h"

#include "ui/controls/string_grid.h"

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : ItemViewAccessible(grid, QAccessible::Table) {}

QString StringGridAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty()) {
    return ItemViewAccessible::text(t);
  }
  const auto* grid = static_cast<const StringGrid*>(widget());
  int filled = 0;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      if (!grid->Cell(column, row).isEmpty()) {
        ++filled;
        break;
      }
    }
  }
  if (filled == 0) return QStringLiteral("leer");
  return filled == 1 ? QStringLiteral("1 Zeile gefüllt")
                     : QStringLiteral("%1 Zeilen gefüllt").arg(filled);
}
