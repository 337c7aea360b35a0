// What assistive technology learns of the window: a German name for every control that takes
// the focus or shows a value, the roles of the window and its parts, the grids as tables of
// their cells under named columns, and what each handler announces. A notification is heard
// where it appears anew, which shows here as the announcer's Show event; what a bridge then sends
// a reader needs a platform's accessibility bridge, which the offscreen platform has not: the
// desktop tests listen for it, and Orca's test hears it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QScrollBar>
#include <limits>

#include "ui/controls/announcer.h"
#include "window_fixture.h"

namespace {

QString AccessibleName(QObject* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(WindowTest, ControlsHaveTheNamesReadBesideThem) {
  const std::vector<std::pair<QWidget*, QString>> expected{
      {Form().ValScB, "Aktuell"},
      {Form().ValueEdit, "Aktuell"},
      // A list and a grid of one group are told apart by their roles.
      {Form().ListBoxValue, "Unsortiertes Feld"},
      {Form().StringGridValue, "Unsortiertes Feld"},
      {Form().ListBoxSorted, "Sortiertes Feld"},
      {Form().StringGridSorted, "Sortiertes Feld"},
      {Form().StringGridSister1, "Konto Agnes"},
      {Form().StringGridSister2, "Konto Berthe"},
      {Form().Sister1Edit, "Kontostand Agnes"},
      {Form().ValueBtn, "Eurowerte erstellen"},
      {Form().SortBtn, "Sortieren"},
      {Form().CarryBtn, "Gutschrift Agnes Konto"},
      {Form().RetryBtn, "Wiederholen"},
      {Form().CloseBtn, "Schließen"},
      // Its role says what it is; a name would say it again.
      {Form().StatusBar, ""},
  };
  for (const auto& [control, name] : expected) {
    EXPECT_EQ(AccessibleName(control), name) << control->objectName();
  }
}

// The count's caption names the scroll bar; what it chooses and between which ends, which the
// window shows by the numbers at its ends, a reader hears from its description.
TEST_F(WindowTest, TheScrollBarTellsAReaderWhatItChoosesAndItsRange) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form().ValScB);
  EXPECT_EQ(bar->text(QAccessible::Description), "Anzahl der Eurowerte, von 4 bis 100");
}

// Qt names a group that has no name of its own after the group around it.
TEST_F(WindowTest, EveryGroupIsNamedByItsOwnTitle) {
  for (QGroupBox* group : Form().findChildren<QGroupBox*>()) {
    EXPECT_EQ(AccessibleName(group), group->title()) << group->objectName();
  }
}

// A reader meets the controls that are shown: the verdict joins its group when a draw shows it
// and leaves on a retry. Orca, having met a label hidden, kept it invisible once it was shown.
TEST_F(WindowTest, AReaderMeetsTheShownControlsOnly) {
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Form().GroupBox2);
  const auto children = [group] {
    std::vector<QString> names;
    for (int i = 0; i < group->childCount(); ++i) {
      names.push_back(group->child(i)->object()->objectName());
      EXPECT_EQ(group->indexOfChild(group->child(i)), i);
    }
    return names;
  };
  const std::vector<QString> hidden{"GroupBox6", "GroupBox7"};
  EXPECT_EQ(children(), hidden);
  Click(Form().ValueBtn);
  EXPECT_EQ(children(), (std::vector<QString>{"MainLabel", "SumLabel", "GroupBox6", "GroupBox7"}));
  Click(Form().RetryBtn);
  EXPECT_EQ(children(), hidden);
}

TEST_F(WindowTest, TheWindowIsAWindowAndItsPartsArePanels) {
  const std::vector<std::pair<QWidget*, QAccessible::Role>> expected{
      {&Form(), QAccessible::Window},
      {Form().Panel1, QAccessible::Pane},
      {Form().GroupBox2, QAccessible::Grouping},
      {Form().StatusBar, QAccessible::StatusBar},
      {Form().StringGridValue, QAccessible::Table},
  };
  for (const auto& [control, role] : expected) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->role(), role)
        << control->objectName();
  }
  EXPECT_EQ(AccessibleName(&Form()), "Nachlasswaage");
}

// A reader meets the status bar's eight values, each read with its caption, and neither the
// captions on their own nor the size grip: a caption would otherwise be read three times, on
// its own, as the value's label and in the value's name.
TEST_F(WindowTest, TheStatusBarShowsAReaderItsValuesOnly) {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form().StatusBar);
  ASSERT_EQ(bar->childCount(), 8);
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* panel = bar->child(i);
    EXPECT_EQ(panel->object()->objectName(), QStringLiteral("Panel%1").arg(2 * i + 1));
    EXPECT_EQ(bar->indexOfChild(panel), i);
    EXPECT_TRUE(panel->relations().isEmpty()) << "panel " << 2 * i + 1;
  }
}

std::vector<QString> ValuePanelNames(TForm1& form) {
  std::vector<QString> names;
  for (int panel = 1; panel < 16; panel += 2) {
    names.push_back(
        AccessibleName(form.StatusBar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel))));
  }
  return names;
}

TEST_F(WindowTest, ValuePanelsAreReadWithTheirCaptions) {
  const std::vector<QString> atStart{"Anzahl 1 Euro-Münzen: ?",    "Anzahl 2 Euro-Münzen: ?",
                                     "Anzahl 5 Euro-Scheine: ?",   "Anzahl 10 Euro-Scheine: ?",
                                     "Anzahl 20 Euro-Scheine: ?",  "Anzahl 50 Euro-Scheine: ?",
                                     "Anzahl 100 Euro-Schiene: ?", "Summe: ?"};
  EXPECT_EQ(ValuePanelNames(Form()), atStart);

  Open({1, 2, 2, 2});
  Click(Form().ValueBtn);
  EXPECT_EQ(ValuePanelNames(Form()),
            (std::vector<QString>{"Anzahl 1 Euro-Münzen: 1", "Anzahl 2 Euro-Münzen: 3",
                                  "Anzahl 5 Euro-Scheine: 0", "Anzahl 10 Euro-Scheine: 0",
                                  "Anzahl 20 Euro-Scheine: 0", "Anzahl 50 Euro-Scheine: 0",
                                  "Anzahl 100 Euro-Schiene: 0", "Summe: 7"}));
  Click(Form().RetryBtn);
  EXPECT_EQ(ValuePanelNames(Form()), atStart);
}

// A screen reader hears what a handler changed from a notification that appears with it in
// brief; the counts stay in the status bar, to be read on request.
TEST_F(WindowTest, EachHandlerIsAnnouncedInBrief) {
  Open({1, 2, 2, 2, 2, 2, 2, 2});
  auto* announcer = Form().findChild<Announcer*>();
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
  EXPECT_FALSE(announcer->isVisible());
  const std::vector<std::pair<QWidget*, QString>> course{
      {Form().ValueBtn, "Summe: 7; die Gesamtsumme ist ungerade; das Erbe fällt dem Kloster zu!!!"},
      {Form().SortBtn, "4 Eurowerte sortiert"},
      {Form().CarryBtn, "Kontostand Agnes: 7"},
      {Form().CarryBtn, "Kontostand Agnes: 14"},
      {Form().RetryBtn, "Felder und Statusleiste geleert; Kontostand Agnes: 0"},
      {Form().ValueBtn,
       "Summe: 8; die Gesamtsumme ist gerade; die Schwestern könnten also erben!!!"},
  };
  // A reader speaks a notification when it appears; one that stayed shown would be heard once.
  struct CountShows : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      shows += event->type() == QEvent::Show;
      return false;
    }
  } appearances;
  announcer->installEventFilter(&appearances);
  for (const auto& [button, heard] : course) {
    appearances.shows = 0;
    Click(button);
    EXPECT_EQ(AccessibleName(announcer), heard) << button->objectName();
    EXPECT_EQ(appearances.shows, 1) << button->objectName();
  }
  // It takes no room, no focus and no click: the window looks and works as before.
  EXPECT_TRUE(announcer->rect().isEmpty());
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
}

// What Qt itself tells a reader, such as the names of a button's and a scroll bar's actions, is
// German, as every text of the window is, whatever the user's language.
TEST_F(WindowTest, QtTellsAReaderInGerman) {
  QAccessibleActionInterface* button =
      QAccessible::queryAccessibleInterface(Form().ValueBtn)->actionInterface();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->localizedActionName(QAccessibleActionInterface::pressAction()), "Drücken");
  EXPECT_EQ(button->localizedActionName(QAccessibleActionInterface::setFocusAction()),
            "Fokus setzen");
  QAccessibleActionInterface* bar =
      QAccessible::queryAccessibleInterface(Form().ValScB)->actionInterface();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->localizedActionName(QAccessibleActionInterface::increaseAction()), "Erhöhen");
}

// A grid is a table whose children are its cells; each cell's column is named by the heading
// that stands above the value grids, which a reader says with the cell. The headings are not
// shown on the grids, so they are not among the table's children.
TEST_F(WindowTest, AGridIsATableOfItsCellsUnderNamedColumns) {
  Open({20, 5});
  Click(Form().ValueBtn);
  const QString headings[] = {"Platz", "EURO"};
  for (StringGrid* any : Form().findChildren<StringGrid*>()) {
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(any)->tableInterface();
    ASSERT_NE(table, nullptr) << any->objectName();
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(table->columnDescription(column), headings[column]) << any->objectName();
    }
  }
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Form().StringGridValue);
  QAccessibleTableInterface* table = grid->tableInterface();
  EXPECT_EQ(table->rowCount(), 100);
  EXPECT_EQ(table->columnCount(), 2);
  ASSERT_EQ(grid->childCount(), 200);
  const std::vector<std::pair<int, QString>> cells{{0, "1"}, {1, "20"}, {2, "2"}, {3, "5"},
                                                   {7, "5"}, {8, ""},   {199, ""}};
  for (const auto& [index, name] : cells) {
    QAccessibleInterface* cell = grid->child(index);
    EXPECT_EQ(cell->role(), QAccessible::Cell) << "child " << index;
    EXPECT_EQ(cell->text(QAccessible::Name), name) << "child " << index;
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), index / 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), index % 2);
    const QList<QAccessibleInterface*> header = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(header.size(), 1) << "child " << index;
    EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header[0]->text(QAccessible::Name), headings[index % 2]) << "child " << index;
    EXPECT_EQ(header[0]->parent(), grid);
    EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty());
    EXPECT_EQ(grid->indexOfChild(cell), index);
    EXPECT_EQ(cell->parent(), grid);
  }
  EXPECT_EQ(table->cellAt(3, 1), grid->child(7));
}

// A grid's rows on the screen are always a hundred; a reader is told how many hold values, and
// which row is current: Orca names a grid entered without its current cell.
TEST_F(WindowTest, AGridTellsAReaderHowManyOfItsRowsHoldValuesAndItsCurrentRow) {
  const auto told = [](StringGrid* grid) {
    return QAccessible::queryAccessibleInterface(grid)->text(QAccessible::Description);
  };
  EXPECT_EQ(told(Form().StringGridValue), "leer");
  Open({20});
  StringGrid* values = Form().StringGridValue;
  MoveScrollBarTo(5);
  Click(Form().ValueBtn);
  EXPECT_EQ(told(values), "5 Zeilen gefüllt; aktuell Platz 1, EURO " + values->Cell(1, 0));
  EXPECT_EQ(told(Form().StringGridSorted), "leer");
  Click(values->viewport(), values->visualRect(values->model()->index(0, 0)).center());
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(told(values), "5 Zeilen gefüllt; aktuell Platz 2, EURO " + values->Cell(1, 1));
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(told(values), "5 Zeilen gefüllt; aktuell Zeile 100 leer");
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  EXPECT_EQ(told(Form().StringGridSister1).section(QLatin1Char(';'), 0, 0), "5 Zeilen gefüllt");
  EXPECT_EQ(told(Form().StringGridSister2), "leer");
  Click(Form().RetryBtn);
  EXPECT_EQ(told(values), "leer");
  values->SetCell(1, 0, QStringLiteral("7"));
  EXPECT_EQ(told(values), "1 Zeile gefüllt; aktuell EURO 7");
}

// A list without lines is told empty, as a grid is; a reader would name it alone.
TEST_F(WindowTest, AnEmptyListIsToldEmpty) {
  const auto told = [](ListBox* list) {
    return QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description);
  };
  EXPECT_EQ(told(Form().ListBoxValue), "leer");
  Click(Form().ValueBtn);
  EXPECT_EQ(told(Form().ListBoxValue), "");
  EXPECT_EQ(told(Form().ListBoxSorted), "leer");
  Click(Form().RetryBtn);
  EXPECT_EQ(told(Form().ListBoxValue), "leer");
}

// A reader may ask a grid for any row and column, in range or not, as a bridge passes them on:
// outside the grid the answer is a cell of no place, never a null (on which Qt's bridge would end
// the program) and never a cell of another row.
TEST_F(WindowTest, AGridAnswersAReaderForEveryRowAndColumn) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const std::pair<int, int> outside[] = {{100, 0},  {0, 2},    {0, 5},    {-1, 0},     {0, -1},
                                         {1000, 1}, {kMin, 0}, {0, kMin}, {kMax, kMax}};
  for (StringGrid* any : Form().findChildren<StringGrid*>()) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(any);
    QAccessibleTableInterface* table = grid->tableInterface();
    for (const auto& [row, column] : outside) {
      QAccessibleInterface* cell = table->cellAt(row, column);
      ASSERT_NE(cell, nullptr) << any->objectName() << " " << row << ", " << column;
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      ASSERT_NE(place, nullptr) << any->objectName() << " " << row << ", " << column;
      EXPECT_EQ(place->rowIndex(), -1) << any->objectName() << " " << row << ", " << column;
      EXPECT_FALSE(place->isSelected());
      EXPECT_EQ(cell->text(QAccessible::Name), "");
      EXPECT_EQ(grid->indexOfChild(cell), -1);
    }
    QAccessibleInterface* last = table->cellAt(99, 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->tableCellInterface()->rowIndex(), 99);
    EXPECT_EQ(last->tableCellInterface()->columnIndex(), 1);
  }
}

// A list is to a reader a list of its lines, each named by its text, and a table of one column
// that answers every row, also those a retry has just emptied, with a line of no place, never a
// null.
TEST_F(WindowTest, AListIsAListOfItsLinesAndAnswersEveryRow) {
  Click(Form().ValueBtn);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form().ListBoxValue);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Unsortiertes Feld");
  ASSERT_EQ(list->childCount(), 4);
  const std::vector<QString> lines = Lines(Form().ListBoxValue);
  for (int row = 0; row < 4; ++row) {
    QAccessibleInterface* line = list->child(row);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name), lines[static_cast<std::size_t>(row)]);
    EXPECT_EQ(list->tableInterface()->cellAt(row, 0), line);
    EXPECT_EQ(list->indexOfChild(line), row);
  }
  Click(Form().RetryBtn);
  EXPECT_EQ(list->childCount(), 0);
  for (const auto& [row, column] : std::initializer_list<std::pair<int, int>>{
           {0, 0}, {5, 0}, {-1, 0}, {0, 1}, {std::numeric_limits<int>::min(), 0}}) {
    QAccessibleInterface* line = list->tableInterface()->cellAt(row, column);
    ASSERT_NE(line, nullptr) << row << ", " << column;
    EXPECT_EQ(line->tableCellInterface()->rowIndex(), -1) << row << ", " << column;
  }
}

// A list or grid keeps its current line or cell while the focus is elsewhere; a reader is told it
// has the focus only while its list or grid has it, or it would find the focus in two places.
TEST_F(WindowTest, OnlyTheCurrentCellOfTheFocusedListOrGridHasTheFocus) {
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  const std::vector<QAbstractItemView*> views{Form().ListBoxValue,      Form().StringGridValue,
                                              Form().ListBoxSorted,     Form().StringGridSorted,
                                              Form().StringGridSister1, Form().StringGridSister2};
  // The places, row and column, of the cells a reader is told have the focus.
  const auto focusedCells = [](QAbstractItemView* view) {
    std::vector<std::pair<int, int>> focused;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < accessible->childCount(); ++i) {
      QAccessibleInterface* cell = accessible->child(i);
      if (!cell->state().focused) continue;
      focused.emplace_back(cell->tableCellInterface()->rowIndex(),
                           cell->tableCellInterface()->columnIndex());
    }
    return focused;
  };
  for (QAbstractItemView* clicked : views) {
    SCOPED_TRACE("clicked " + clicked->objectName().toStdString());
    const QModelIndex cell = clicked->model()->index(1, clicked->model()->columnCount() - 1);
    Click(clicked->viewport(), clicked->visualRect(cell).center());
    ASSERT_EQ(QApplication::focusWidget(), clicked);
    ASSERT_EQ(clicked->currentIndex(), cell);
    for (QAbstractItemView* view : views) {
      const std::vector<std::pair<int, int>> expected =
          view == clicked ? std::vector{std::pair{cell.row(), cell.column()}}
                          : std::vector<std::pair<int, int>>{};
      EXPECT_EQ(focusedCells(view), expected) << view->objectName();
    }
    Key(Qt::Key_Tab);
    ASSERT_EQ(clicked->currentIndex(), cell);
    EXPECT_EQ(focusedCells(clicked), (std::vector<std::pair<int, int>>{})) << "after Tab";
  }
}

// Where a grid has the focus, a new current cell is told to a reader once, by the cell's place
// among the grid's cells; Qt's table view would also tell it by a place that counts its hidden
// headers in, and a reader would then speak another cell. Qt tells a reader of changes only while
// a platform's accessibility bridge is active, as in the desktop tests that run these tests on a
// real X server with an accessibility bus.
std::vector<std::pair<QObject*, int>> toldFocus;

TEST_F(WindowTest, AFocusedGridTellsAReaderOfItsCurrentCellByItsPlaceAmongTheCells) {
  if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility bridge is active";
  toldFocus.clear();
  const QAccessible::UpdateHandler bridge =
      QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
          toldFocus.emplace_back(event->object(), event->child());
      });
  Click(Form().ValueBtn);
  StringGrid* grid = Form().StringGridValue;
  grid->setFocus(Qt::TabFocusReason);
  toldFocus.clear();
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  // A grid without the focus moves its current cell on a retry, and tells a reader nothing.
  Form().ValScB->setFocus(Qt::TabFocusReason);
  Click(Form().RetryBtn);
  QAccessible::installUpdateHandler(bridge);
  std::erase_if(toldFocus, [grid](const auto& told) { return told.first != grid; });
  const std::vector<std::pair<QObject*, int>> expected{{grid, 2}, {grid, 3}};
  EXPECT_EQ(toldFocus, expected);
}

// A filled list that the focus enters tells a reader of its current line last, after Qt has told
// of the focus on the list itself: a reader then names the line, not only the list.
TEST_F(WindowTest, AListEnteredTellsAReaderItsCurrentLineLast) {
  if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility bridge is active";
  Click(Form().ValueBtn);
  ListBox* list = Form().ListBoxValue;
  toldFocus.clear();
  const QAccessible::UpdateHandler bridge =
      QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
          toldFocus.emplace_back(event->object(), event->child());
      });
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QAccessible::installUpdateHandler(bridge);
  ASSERT_FALSE(toldFocus.empty());
  EXPECT_EQ(toldFocus.back(), (std::pair<QObject*, int>{list, 0}));
}

// A grid that scrolls tells a reader of each cell that comes into view, and of each that goes: a
// reader that once asked for a cell out of view would otherwise keep it for hidden, and read a row
// that scrolled in with one cell only.
std::vector<std::pair<int, int>> toldShown;  // row, column; negative rows: hidden

TEST_F(WindowTest, AGridThatScrollsTellsAReaderOfTheCellsItShows) {
  if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility bridge is active";
  Click(Form().ValueBtn);
  StringGrid* grid = Form().StringGridValue;
  grid->setFocus(Qt::TabFocusReason);
  const int page = grid->verticalScrollBar()->pageStep();
  toldShown.clear();
  const QAccessible::UpdateHandler bridge =
      QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::ObjectHide)
          return;
        QAccessibleTableCellInterface* cell = event->accessibleInterface()->tableCellInterface();
        if (cell == nullptr) return;
        const int row = cell->rowIndex();
        toldShown.emplace_back(event->type() == QAccessible::ObjectShow ? row : -1 - row,
                               cell->columnIndex());
      });
  grid->verticalScrollBar()->setValue(1);
  QAccessible::installUpdateHandler(bridge);
  // Row 0 goes out of view, the row after the last shown, partly, comes in: both columns each.
  const std::vector<std::pair<int, int>> expected{{-1, 0}, {-1, 1}, {page + 1, 0}, {page + 1, 1}};
  EXPECT_EQ(toldShown, expected);
}

// A list that is cleared while it has the focus tells a reader that the focus is on the list
// itself: the line the reader was on is gone, and Qt tells it of nothing else, which leaves the
// reader silent.
TEST_F(WindowTest, AListClearedUnderTheFocusHandsAReaderTheListItself) {
  if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility bridge is active";
  Click(Form().ValueBtn);
  ListBox* list = Form().ListBoxValue;
  list->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Down);
  toldFocus.clear();
  const QAccessible::UpdateHandler bridge =
      QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus)
          toldFocus.emplace_back(event->object(), event->child());
      });
  Key(Qt::Key_W, Qt::AltModifier);
  QAccessible::installUpdateHandler(bridge);
  ASSERT_EQ(list->count(), 0);
  ASSERT_EQ(QApplication::focusWidget(), list);
  const std::vector<std::pair<QObject*, int>> expected{{list, -1}};
  EXPECT_EQ(toldFocus, expected);
}

}  // namespace
