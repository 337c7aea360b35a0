// What assistive technology reads of a StringGrid: a table of its rows and columns, told how
// many of its rows hold a text and which row is current.
#pragma once

#include "ui/controls/item_view_accessible.h"

class StringGrid;

class StringGridAccessible : public ItemViewAccessible {
 public:
  explicit StringGridAccessible(StringGrid* grid);

  // Its description, unless the grid has one of its own: how many of its rows hold a text, which
  // its rows on the screen, always the same number, do not tell a reader, and the current row,
  // which a reader names on entry only as part of the description.
  QString text(QAccessible::Text t) const override;
};
