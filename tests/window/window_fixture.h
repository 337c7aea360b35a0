// The real window, shown and active, with draws chosen by the test, and the ways a user and a
// test look at it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "qt_printers.h"
#include "scripted_indices.h"
#include "ui/application.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/panel_status_bar.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/string_grid.h"
#include "ui/main_window.h"
#include "watchdog.h"

// Which of the five buttons are enabled: ValueBtn, SortBtn, CarryBtn, RetryBtn, CloseBtn.
struct ButtonStates {
  bool value, sort, carry, retry, close;
  bool operator==(const ButtonStates&) const = default;
  friend void PrintTo(const ButtonStates& b, std::ostream* os) {
    *os << "ValueBtn " << b.value << ", SortBtn " << b.sort << ", CarryBtn " << b.carry
        << ", RetryBtn " << b.retry << ", CloseBtn " << b.close;
  }
};

class WindowTest : public testing::Test {
 protected:
  // Builds the window on a script of drawn values; it repeats when it runs out. layoutScale:
  // as for a screen smaller or larger than the window's own size.
  void Open(const std::vector<Value>& script, double layoutScale = 1.0) {
    indices_ = std::make_unique<ScriptedIndices>(ScriptedIndices::OfValues(script));
    form_ = std::make_unique<TForm1>(*indices_, layoutScale);
    ShowMainWindow(*form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }
  void SetUp() override { Open({1, 2, 5, 10, 20, 50, 100}); }

  TForm1& Form() { return *form_; }

  // Watches the actions of every window test that might hang; a hang ends the test run with
  // the action's description.
  static Watchdog& Hangs() {
    static Watchdog watchdog(std::chrono::seconds(5));
    return watchdog;
  }

  // A click at a point of a control (its middle by default), delivered through the window as
  // the user's click is: to whatever lies at that point, with the focus following the click.
  void Click(QWidget* control, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton) {
    if (point.isNull()) point = control->rect().center();
    Watchdog::Guard guard(Hangs(),
                          TestName() + ": a click on " + control->objectName().toStdString());
    QTest::mouseClick(Form().windowHandle(), button, {}, control->mapTo(&Form(), point));
  }
  // A click on a vertical scroll bar's track below its thumb, just above the arrow at its
  // foot: a page down.
  void ClickPageDown(QScrollBar* bar) {
    Click(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 2));
  }
  // A key pressed on the keyboard, delivered through the window to where the focus is.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Watchdog::Guard guard(Hangs(), TestName() + ": the key " +
                                       QKeySequence(key | modifiers).toString().toStdString());
    QTest::keyClick(Form().windowHandle(), key, modifiers);
  }
  static std::string TestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
  }

  static std::vector<QString> Lines(const QListWidget* list) {
    std::vector<QString> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text());
    return lines;
  }
  static std::vector<QString> Column(const StringGrid* grid, int column) {
    std::vector<QString> cells;
    for (int row = 0; row < 100; ++row) cells.push_back(grid->Cell(column, row));
    return cells;
  }
  // What a grid column shows when rows 1 to n hold texts and the rest are empty.
  static std::vector<QString> Filled(const std::vector<QString>& texts) {
    std::vector<QString> cells = texts;
    cells.resize(100);
    return cells;
  }
  static std::vector<QString> Decimals(std::span<const Value> values) {
    std::vector<QString> texts;
    for (const Value v : values) texts.push_back(QString::number(v));
    return texts;
  }
  static std::vector<QString> PositionTexts(int count) {
    std::vector<QString> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(QString::number(k));
    return texts;
  }

  ButtonStates Buttons() {
    return {Form().ValueBtn->isEnabled(), Form().SortBtn->isEnabled(), Form().CarryBtn->isEnabled(),
            Form().RetryBtn->isEnabled(), Form().CloseBtn->isEnabled()};
  }

  // The controls whose text does not fit the room they give it, by name.
  std::vector<QString> ClippedTexts() {
    std::vector<QString> clipped;
    for (QLabel* label : Form().findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width() ||
          label->fontMetrics().height() > label->contentsRect().height() + 2) {
        clipped.push_back(label->objectName());
      }
    }
    for (BitmapButton* button : Form().findChildren<BitmapButton*>()) {
      const QString text = QString(button->text()).remove(u'&');
      const int needed =
          button->fontMetrics().horizontalAdvance(text) + button->iconSize().width() + 8;
      if (needed > button->width()) clipped.push_back(button->objectName());
    }
    return clipped;
  }

  // Moves the scroll bar to a position with the keyboard, as a user would.
  void MoveScrollBarTo(int position) {
    QTest::keyClick(Form().ValScB, Qt::Key_Home);
    for (int p = 4; p < position; ++p) QTest::keyClick(Form().ValScB, Qt::Key_Right);
    ASSERT_EQ(Form().ValScB->value(), position);
  }

  std::unique_ptr<ScriptedIndices> indices_;
  std::unique_ptr<TForm1> form_;
};
