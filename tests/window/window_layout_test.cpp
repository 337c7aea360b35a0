// What the window shows before the user does anything, and what can break silently in its
// layout: a control under the wrong parent or outside it, a font that did not resolve.
#include <QFontInfo>
#include <QGroupBox>

#include "window_fixture.h"

namespace {

// Compares the window's starting state, control tree, fonts and geometry with fixed expected
// values. The fixture opens a new window at layout scale 1.0 for a test, which is why sizes can be
// given in exact pixels. Controls are reached through the form's members or looked up by object
// name, so the names themselves are under test too. Two tests click ValueBtn first, because the
// verdict labels stay hidden until a draw.
TEST_F(WindowTest, StartsWithOnlyDrawingAndClosingClickable) {
  // The flags stand in the order ValueBtn, SortBtn, CarryBtn, RetryBtn, CloseBtn, so the first and
  // the last are the enabled ones.
  EXPECT_EQ(Buttons(), (ButtonStates{true, false, false, false, true}));
  EXPECT_EQ(Form().windowTitle(), "Nachlasswaage");
  EXPECT_EQ(Form().size(), QSize(1417, 487));
  EXPECT_EQ(Form().ValueEdit->text(), "4");
  EXPECT_EQ(Form().Sister1Edit->text(), "0");
  EXPECT_FALSE(Form().ValueEdit->isEnabled());
  EXPECT_FALSE(Form().Sister1Edit->isEnabled());
  EXPECT_FALSE(Form().MainLabel->isVisible());
  EXPECT_FALSE(Form().SumLabel->isVisible());
  EXPECT_EQ(Form().ListBoxValue->count(), 0);
  // Filled pads an empty list to a hundred empty texts, so this checks that the whole column is
  // blank.
  EXPECT_EQ(Column(Form().StringGridValue, 0), Filled({}));
  // The ampersand marks the letter that works with Alt, so these captions go with the Alt+W and
  // Alt+C of the keyboard tests.
  EXPECT_EQ(Form().RetryBtn->text(), "&Wiederholen");
  EXPECT_EQ(Form().CloseBtn->text(), "S&chließen");
}

TEST_F(WindowTest, TheStatusBarStartsWithCaptionsAndQuestionMarks) {
  // Even panels hold captions and odd ones their values: seven denominations and the sum make 8
  // pairs, or 16 panels.
  const std::vector<QString> expected{"Anzahl 1 Euro-Münzen:",
                                      "?",
                                      "Anzahl 2 Euro-Münzen:",
                                      "?",
                                      "Anzahl 5 Euro-Scheine:",
                                      "?",
                                      "Anzahl 10 Euro-Scheine:",
                                      "?",
                                      "Anzahl 20 Euro-Scheine:",
                                      "?",
                                      "Anzahl 50 Euro-Scheine:",
                                      "?",
                                      "Anzahl 100 Euro-Schiene",
                                      "?",
                                      "Summe:",
                                      "?"};
  for (int panel = 0; panel < 16; ++panel) {
    // The search starts at the status bar because the name Panel1 exists twice: as a label in here
    // and as the large panel directly on the form.
    auto* label = Form().StatusBar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
    // Has to stop the test, since the lines below use the pointer.
    ASSERT_NE(label, nullptr) << "panel " << panel;
    EXPECT_EQ(label->text(), expected[static_cast<std::size_t>(panel)]);
    // A caption fits its panel.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text();
  }
}

TEST_F(WindowTest, EveryControlSitsInsideItsParent) {
  // Pairs of a control and its direct parent. A control moved to another box in the window has to
  // be moved here as well.
  const std::vector<std::pair<const char*, const char*>> parents{{"Panel1", "Form1"},
                                                                 {"StatusBar", "Form1"},
                                                                 {"GroupBox1", "Panel1"},
                                                                 {"GroupBox2", "Panel1"},
                                                                 {"GroupBox3", "Panel1"},
                                                                 {"ValScB", "GroupBox1"},
                                                                 {"ValueBtn", "GroupBox1"},
                                                                 {"StaticText1", "GroupBox1"},
                                                                 {"StaticText2", "GroupBox1"},
                                                                 {"ValueEdit", "GroupBox1"},
                                                                 {"StaticText3", "GroupBox1"},
                                                                 {"SortBtn", "GroupBox1"},
                                                                 {"GroupBox4", "GroupBox1"},
                                                                 {"GroupBox5", "GroupBox1"},
                                                                 {"ListBoxValue", "GroupBox4"},
                                                                 {"StringGridValue", "GroupBox4"},
                                                                 {"StaticText4", "GroupBox4"},
                                                                 {"StaticText5", "GroupBox4"},
                                                                 {"ListBoxSorted", "GroupBox5"},
                                                                 {"StringGridSorted", "GroupBox5"},
                                                                 {"StaticText6", "GroupBox5"},
                                                                 {"StaticText7", "GroupBox5"},
                                                                 {"MainLabel", "GroupBox2"},
                                                                 {"SumLabel", "GroupBox2"},
                                                                 {"GroupBox6", "GroupBox2"},
                                                                 {"GroupBox7", "GroupBox2"},
                                                                 {"StringGridSister1", "GroupBox6"},
                                                                 {"StaticText8", "GroupBox6"},
                                                                 {"StringGridSister2", "GroupBox6"},
                                                                 {"StaticText9", "GroupBox6"},
                                                                 {"StaticText10", "GroupBox6"},
                                                                 {"StaticText11", "GroupBox6"},
                                                                 {"Sister1Edit", "GroupBox6"},
                                                                 {"CarryBtn", "GroupBox3"},
                                                                 {"RetryBtn", "GroupBox3"},
                                                                 {"CloseBtn", "GroupBox3"}};
  Click(Form().ValueBtn);  // shows the verdict labels at their drawn size
  for (const auto& [name, parent] : parents) {
    // For Panel1 this finds the form's own child and not the status bar's label, because findChild
    // prefers the match closest to the object it starts from.
    auto* control = Form().findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->parentWidget()->objectName(), parent) << name;
    // A widget's geometry is given in its parent's coordinates, so it is compared with the
    // parent's rect, which starts at 0, 0, and not with the parent's geometry.
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << name;
  }
  // GroupBox7 is a parent in no row of the table, and this confirms that it is empty.
  EXPECT_TRUE(Form().GroupBox7->findChildren<QWidget*>().empty());
}

TEST_F(WindowTest, NoTextIsClipped) {
  // ClippedTexts skips hidden labels, so without a draw the verdict labels would go unchecked.
  Click(Form().ValueBtn);
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the names of the clipped controls.
  EXPECT_EQ(ClippedTexts(), std::vector<QString>{});
}

TEST_F(WindowTest, FontsResolveToTheStandIns) {
  // One control with the font it is expected to end up with; the size is in pixels.
  struct Expected {
    QWidget* control;
    const char* family;
    int pixelSize;
    bool bold;
    bool italic;
  };
  for (const Expected& e : std::vector<Expected>{
           {&Form(), "Liberation Sans", 11, false, false},
           {Form().StaticText3, "Liberation Sans", 11, false, false},
           {Form().ValueEdit, "Liberation Mono", 16, true, false},
           {Form().StringGridValue, "Liberation Mono", 16, true, false},
           {Form().ListBoxSorted, "Liberation Mono", 16, true, false},
           {Form().MainLabel, "Times New Roman", 32, true, true},
           {Form().StaticText8, "Times New Roman", 19, true, true},
           {Form().StaticText10, "Times New Roman", 16, true, true},
           {Form().StringGridSister1, "Liberation Sans", 11, false, false},
       }) {
    // QFontInfo describes the font that was really matched, while QFont would just repeat the
    // request and hide a font that did not resolve.
    const QFontInfo info(e.control->font());
    const QString family = QString::fromLatin1(e.family) == "Times New Roman"
                               ? QStringLiteral("Liberation Serif")
                               : QString::fromLatin1(e.family);
    EXPECT_EQ(info.family(), family) << e.control->objectName();
    EXPECT_EQ(info.pixelSize(), e.pixelSize) << e.control->objectName();
    EXPECT_EQ(info.bold(), e.bold) << e.control->objectName();
    EXPECT_EQ(info.italic(), e.italic) << e.control->objectName();
  }
}

TEST_F(WindowTest, GridsHaveTwoColumnsOfAHundredFixedRows) {
  for (StringGrid* grid : Form().findChildren<StringGrid*>()) {
    EXPECT_EQ(grid->model()->columnCount(), 2) << grid->objectName();
    EXPECT_EQ(grid->model()->rowCount(), 100) << grid->objectName();
    // One row and one column stand for the rest of the grid here.
    EXPECT_EQ(grid->rowHeight(0), 15) << grid->objectName();
    EXPECT_EQ(grid->columnWidth(1), 64) << grid->objectName();
  }
  // The loop would pass without checking anything if no grid were found, so the number of grids is
  // checked too: value, sorted and one for either sister.
  EXPECT_EQ(Form().findChildren<StringGrid*>().size(), 4u);
}

TEST_F(WindowTest, OnResizeOnlyTheStatusBarFollowsTheBottomEdge) {
  // Taken before the resize, so the panel is compared with its own earlier place and not with
  // fixed numbers.
  const QRect panel = Form().Panel1->geometry();
  Form().resize(1600, 700);
  EXPECT_EQ(Form().Panel1->geometry(), panel);
  // The bar keeps its height of 19 and takes the new width: its top is at 700 - 19 = 681, so it
  // ends at the bottom edge.
  EXPECT_EQ(Form().StatusBar->geometry(), QRect(0, 700 - 19, 1600, 19));
}

}  // namespace
