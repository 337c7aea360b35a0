// Agnes's balance field, 65 x 26 pixels at its place, shows the whole balance at every value the
// 32-bit balance can reach: up to six digits in its own font as ever, longer ones smaller.
#include <QFontInfo>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <string>

#include "ui/fonts.h"
#include "ui/layout_scale.h"
#include "window_fixture.h"

namespace {

QImage Picture(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of an edit's text: inside its sunken frame, those not of its background.
int Ink(QLineEdit& edit) {
  const QImage picture = Picture(&edit);
  const QRect inside = edit.rect().adjusted(2, 2, -2, -2);
  const QRgb background = edit.palette().color(QPalette::Active, QPalette::Base).rgb();
  int ink = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ink += picture.pixel(x, y) != background;
  }
  return ink;
}

class BalanceField : public WindowTest {
 protected:
  // The field shows the balance, all of it: every pixel of the text that an edit wide enough
  // for it shows in the same font and colours, and the field keeps its place and size.
  void ExpectShowsWhole(std::uint32_t balance) {
    QLineEdit& field = *Form().Sister1Edit;
    const QString text = QString::number(balance);
    EXPECT_EQ(field.text(), text);
    const LayoutScale scale(Form().LayoutScaleFactor());
    EXPECT_EQ(field.geometry(), scale.Place(QRect(176, 168, 65, 26))) << text;
    QLineEdit wide(field.parentWidget());  // in the window's colours, and not shown
    wide.setFont(field.font());
    wide.setEnabled(false);
    wide.resize(400, field.height());
    wide.setText(text);
    const int ink = Ink(field);
    EXPECT_GT(ink, 0) << text;
    EXPECT_EQ(ink, Ink(wide)) << text << " is not shown whole at " << field.font().pixelSize()
                              << " pixels";
    // The field's own font, in a size that can still be read.
    FontChoice scaled = kValueFont;
    scaled.pixelHeight = scale.FontPixels(scaled.pixelHeight);
    const QFont own = FontOf(scaled);
    EXPECT_EQ(QFontInfo(field.font()).family(), QFontInfo(own).family()) << text;
    EXPECT_TRUE(field.font().bold()) << text;
    // Six digits fit the field as laid out, and one digit fits it at every scale.
    if ((text.size() <= 6 && scale.Factor() == 1) || text.size() == 1) {
      EXPECT_EQ(field.font(), own) << text << " is not shown in the field's own font";
    } else {
      // As readable as the layout's scale lets ten digits be.
      EXPECT_GE(field.font().pixelSize(), scale.FontPixels(9)) << text;
    }
  }
};

// 94 values of 8,948 euro in all, sorted and credited 112 times: 1,002,176, the balance whose
// first digit the field once scrolled out of sight ("002176").
TEST_F(BalanceField, ShowsAMillionWholeAfterCreditsByClicks) {
  std::vector<Value> script(89, 100);
  for (const Value v : std::initializer_list<Value>{20, 20, 5, 2, 1}) script.push_back(v);
  Open(script);
  MoveScrollBarTo(94);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  for (int credit = 1; credit <= 111; ++credit) Click(Form().CarryBtn);
  ASSERT_EQ(Form().EstateRecord().Sister1Balance, 993'228u);
  ExpectShowsWhole(993'228);
  Click(Form().CarryBtn);
  ASSERT_EQ(Form().EstateRecord().Sister1Balance, 1'002'176u);
  ExpectShowsWhole(1'002'176);

  // The next estate's first credit is shown in the field's own font again.
  // A retry starts the balance anew, and the field shows the balance held.
  Click(Form().RetryBtn);
  ASSERT_EQ(Form().EstateRecord().Sister1Balance, 0u);
  ExpectShowsWhole(0);
  Click(Form().ValueBtn);
  Click(Form().SortBtn);
  Click(Form().CarryBtn);
  ExpectShowsWhole(8'948);
}

// Every length a balance can have, with the widest digits and the largest balance, at every
// scale the window is laid out at: from the smallest a screen fits it to, to larger text.
class BalanceAtScale : public BalanceField, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override { Open({1, 2, 5, 10, 20, 50, 100}, GetParam()); }
};

TEST_P(BalanceAtScale, ShowsEveryBalanceWhole) {
  for (const std::uint32_t balance :
       {0u, 65'535u, 65'536u, 100'000u, 888'888u, 999'999u, 1'000'000u, 8'888'888u, 9'999'999u,
        88'888'888u, 99'999'999u, 888'888'888u, 999'999'999u, 1'000'000'000u, 4'000'000'000u,
        4'294'967'295u}) {
    Form().ShowBalance(balance);
    ExpectShowsWhole(balance);
  }
}

std::string ScaleName(const testing::TestParamInfo<double>& info) {
  return "Percent" + std::to_string(std::lround(info.param * 100));
}

INSTANTIATE_TEST_SUITE_P(Scales, BalanceAtScale,
                         testing::Values(9 / 11.0, (1280 - 16) / 1417.0, (1366 - 16) / 1417.0, 1.0,
                                         1.25, 1.5, 1.75),
                         ScaleName);

}  // namespace
