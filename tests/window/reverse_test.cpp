// The window under Qt's -reverse, which this test program is given on its command line: the
// layout is fixed by the pixel and German reads left to right, so the window stays as it is.
#include <QFile>
#include <QScrollBar>

#include "window_fixture.h"

namespace {

bool GivenOnTheCommandLine(const char* option) {
  QFile commandLine(QStringLiteral("/proc/self/cmdline"));
  if (!commandLine.open(QIODevice::ReadOnly)) return false;
  return commandLine.readAll().split('\0').contains(option);
}

TEST_F(WindowTest, ReverseLeavesTheWindowLeftToRight) {
  ASSERT_TRUE(GivenOnTheCommandLine("-reverse")) << "the test runs without -reverse";
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  QList<QWidget*> widgets = Form().findChildren<QWidget*>();
  widgets.append(&Form());
  for (QWidget* widget : widgets) {
    EXPECT_FALSE(widget->isRightToLeft()) << widget->objectName() << " runs right to left";
  }

  MoveScrollBarTo(24);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  for (StringGrid* grid : {Form().StringGridValue, Form().StringGridSorted,
                           Form().StringGridSister1, Form().StringGridSister2}) {
    // "Platz" stands over the first column, "EURO" over the second, the scroll bar at the right.
    const QModelIndex place = grid->model()->index(0, 0);
    const QModelIndex value = grid->model()->index(0, 1);
    EXPECT_LT(grid->visualRect(place).left(), grid->visualRect(value).left()) << grid->objectName();
    EXPECT_GT(grid->verticalScrollBar()->mapTo(grid, QPoint()).x(), grid->viewport()->x())
        << grid->objectName();
  }
  for (ListBox* list : {Form().ListBoxValue, Form().ListBoxSorted}) {
    EXPECT_GT(list->verticalScrollBar()->mapTo(list, QPoint()).x(), list->viewport()->x())
        << list->objectName();
  }

  // The scroll bar grows to the right, as its end labels "4" and "100" say.
  Form().ValScB->setFocus();
  Key(Qt::Key_Right);
  EXPECT_EQ(Form().ValScB->value(), 25);
}

}  // namespace
