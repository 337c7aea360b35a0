#include "ui/main_window.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>

#include "ui/classic_style.h"
#include "ui/colours.h"
#include "ui/controls/announcer.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/form_scroll_bars.h"
#include "ui/controls/line_edit_indent.h"
#include "ui/controls/list_box.h"
#include "ui/controls/panel_status_bar.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/string_grid.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"
#include "ui/main_window_tables.h"

namespace {

enum class Switch { On, Off, Keep };
constexpr Switch on = Switch::On;
constexpr Switch off = Switch::Off;
constexpr Switch keep = Switch::Keep;

// Which buttons each moment enables (on) and disables (off). A retry also disables sorting, so
// that an estate the window has just cleared can be neither sorted nor credited.
using ButtonField = BitmapButton* TForm1::*;
constexpr std::array<ButtonField, 5> kSwitchedButtons{
    &TForm1::ValueBtn, &TForm1::SortBtn, &TForm1::CarryBtn, &TForm1::RetryBtn, &TForm1::CloseBtn};
constexpr std::array<std::array<Switch, 5>, 5> kButtonStates{{
    // ValueBtn, SortBtn, CarryBtn, RetryBtn, CloseBtn
    {on, off, off, off, on},         // window created
    {off, on, keep, on, keep},       // ValueBtnClick
    {keep, off, on, keep, keep},     // SortBtnClick
    {keep, keep, keep, keep, keep},  // CarryBtnClick: credit as often as you like
    {on, off, off, off, keep},       // RetryBtnClick
}};

QString Decimal(unsigned value) { return QString::number(value); }

// A grid's row k - 1 shows position k in its first column and the value in its second.
void ShowInRow(StringGrid& grid, Position k, Value v) {
  grid.SetCell(0, k - 1, Decimal(k));
  grid.SetCell(1, k - 1, Decimal(v));
}

void ShowVerdict(QLabel& label, const char* text) {
  label.setText(QString::fromUtf8(text));
  label.adjustSize();  // sized to its text
}

// What a screen reader hears after a handler: in one breath, what changed for a sighted user.
// A draw tells the total and the verdict; the counts wait in the status bar until asked for.
QString DrawnAnnouncement(const QString& total, const Verdict& verdict) {
  // Without the sentences' leading dots, which a screen reader reads out one by one.
  const auto spoken = [](const char* sentence) {
    QString text = QString::fromUtf8(sentence);
    while (text.startsWith(u'.')) text.remove(0, 1);
    return text.trimmed();
  };
  return QStringLiteral("%1; %2; %3").arg(total, spoken(verdict.sum), spoken(verdict.main));
}
QString SortedAnnouncement(Count sorted) {
  return QStringLiteral("%1 Eurowerte sortiert").arg(Decimal(sorted));
}
QString CreditedAnnouncement(const QString& balanceName, unsigned balance) {
  return QStringLiteral("%1: %2").arg(balanceName, Decimal(balance));
}
QString RetriedAnnouncement(const QString& balanceName, unsigned balance) {
  return QStringLiteral("Felder und Statusleiste geleert; %1")
      .arg(CreditedAnnouncement(balanceName, balance));
}

// A text's width as a control draws it, in the control's pixels.
double DrawnWidth(const QWidget& control, const QString& text) {
  return QFontMetricsF(FontAsDrawn(control)).horizontalAdvance(text) / control.devicePixelRatioF();
}

}  // namespace

TForm1::TForm1(IndexSource& indices, double layoutScale)
    : announcer_(new Announcer(this)), indices_(indices) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Nachlasswaage"));
  BuildControls(LayoutScale(layoutScale));
  ShowColours();
  scrollBars_ = new FormScrollBars(*this, *Panel1, *StatusBar);
  SwitchButtons(Moment::WindowCreated);
  ValScB->setFocus();

  connect(ValScB, &QScrollBar::valueChanged, this, &TForm1::ValScBChange);
  connect(ValueBtn, &QPushButton::clicked, this, &TForm1::ValueBtnClick);
  connect(SortBtn, &QPushButton::clicked, this, &TForm1::SortBtnClick);
  connect(CarryBtn, &QPushButton::clicked, this, &TForm1::CarryBtnClick);
  connect(RetryBtn, &QPushButton::clicked, this, &TForm1::RetryBtnClick);
  FormCreate();
}

double TForm1::LayoutScaleFactor() const { return property(kLayoutScaleProperty).toDouble(); }

void TForm1::ShowAtLayoutScale(double layoutScale) {
  if (layoutScale == LayoutScaleFactor()) return;
  LayOut(LayoutScale(layoutScale));
  for (QLabel* verdict : {SumLabel, MainLabel}) verdict->adjustSize();
  ShowBalance(estate_.Sister1Balance);
  // A text's colour depends on its size.
  ShowColours();
  scrollBars_->Measure();
}

void TForm1::ShowAtLayoutScaleWithWholeTexts(double layoutScale) {
  // A hundredth at a time: the places and fonts change in steps of about that at these scales.
  constexpr double kStep = 0.01;
  ShowAtLayoutScale(layoutScale);
  while (LayoutScaleFactor() < 1 && !ShowsEveryTextWhole()) {
    ShowAtLayoutScale(std::min(1.0, LayoutScaleFactor() + kStep));
  }
}

bool TForm1::ShowsEveryTextWhole() const {
  for (const QLabel* label : findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const QRect room = label->contentsRect();
    // A label's text may reach into the two pixels below its room, as Qt draws it there.
    if (DrawnWidth(*label, label->text()) > room.width() ||
        label->fontMetrics().height() > room.height() + 2) {
      return false;
    }
  }
  for (const BitmapButton* button : findChildren<BitmapButton*>()) {
    const QString caption = QString(button->text()).remove(u'&');
    // The image, the caption and the bevel with the room Qt keeps between them.
    constexpr int kBevelAndSpacing = 8;
    if (DrawnWidth(*button, caption) + button->iconSize().width() + kBevelAndSpacing >
        button->width()) {
      return false;
    }
  }
  return true;
}

void TForm1::SwitchButtons(Moment moment) {
  const auto& states = kButtonStates[static_cast<std::size_t>(moment)];
  for (std::size_t i = 0; i < kSwitchedButtons.size(); ++i) {
    if (states[i] == keep) continue;
    BitmapButton* button = this->*kSwitchedButtons[i];
    // A focused button that is disabled hands the focus to the scroll bar, where the window
    // starts and Enter follows the course. Qt would hand it on along the tab chain, which can
    // end on the close button, and the next Enter would close the window.
    if (states[i] == off && focusWidget() == button) ValScB->setFocus();
    button->setEnabled(states[i] == on);
  }
}

void TForm1::FormCreate() { StartEstateCore(estate_, indices_); }

void TForm1::ValScBChange() { ValueEdit->setText(Decimal(static_cast<unsigned>(ValScB->value()))); }

void TForm1::ValueBtnClick() {
  SwitchButtons(Moment::ValueBtnClick);
  CreateValues(estate_, indices_, static_cast<Count>(ValScB->value()), [this](ValueDrawn drawn) {
    ShowInRow(*StringGridValue, drawn.position, drawn.value);
    ListBoxValue->addItem(Decimal(drawn.value));
  });

  const Verdict& verdict = ShownVerdict();
  ShowVerdict(*SumLabel, verdict.sum);
  ShowVerdict(*MainLabel, verdict.main);
  ShowTextColour(*MainLabel, verdict.colour);
  MainLabel->show();
  SumLabel->show();

  for (std::size_t pair = 0; pair < std::size(kStatusPairs); ++pair) {
    StatusBar->SetValue(pair, Decimal(kStatusPairs[pair].shows(estate_)));
  }
  announcer_->Announce(DrawnAnnouncement(StatusBar->ReadPair(kSumPair), verdict));
}

void TForm1::SortBtnClick() {
  SwitchButtons(Moment::SortBtnClick);
  // The last draw's values, wherever the scroll bar has moved since: only this estate's values
  // are sorted and credited.
  SortValues(estate_, estate_.ValueCount);
  for (Position k = 1; k <= estate_.SortCount; ++k) {
    const Value v = estate_.SortedArray[k];
    ListBoxSorted->addItem(Decimal(v));
    ShowInRow(*StringGridSorted, k, v);
  }
  announcer_->Announce(SortedAnnouncement(estate_.SortCount));
}

void TForm1::CarryBtnClick() {
  SwitchButtons(Moment::CarryBtnClick);
  const auto balance = CarryValues(estate_, [this](ValueCredited credited) {
    ShowInRow(*StringGridSister1, credited.position, credited.value);
  });
  // Rows beyond this credit would stand beside a balance that does not include them.
  StringGridSister1->ClearRowsFrom(estate_.SortCount);
  ShowBalance(balance);
  announcer_->Announce(CreditedAnnouncement(Sister1Edit->accessibleName(), balance));
}

// Agnes's balance is kept exact up to ten digits, while its field was laid out for at most six
// in its font, and at a smaller scale of the layout even six wide digits can overfill it; a line
// edit would scroll the first digits out of sight. The edit shows the balance from its first
// digit, in the field's font where the digits' ink ends inside the frame, otherwise in the
// largest smaller size of the same font where it does: so the field keeps its place and size and
// never shows a number that is not the balance.
void TForm1::ShowBalance(std::uint32_t balance) {
  const QString text = Decimal(balance);
  QStyleOptionFrame frame;
  frame.initFrom(Sister1Edit);
  frame.lineWidth =
      Sister1Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, Sister1Edit);
  const QRect inside = Sister1Edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, Sister1Edit)
                           .marginsRemoved(Sister1Edit->textMargins());
  const int room = inside.width() - kLineEditTextIndent;
  QFont font = LaidOutFont(*Sister1Edit);
  while (font.pixelSize() > 1 && QFontMetrics(font).boundingRect(text).right() >= room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  Sister1Edit->setFont(font);
  Sister1Edit->setText(text);
  // From the first digit: the edit would scroll to show its cursor after the last.
  Sister1Edit->setCursorPosition(0);
}

void TForm1::RetryBtnClick() {
  ResetEstate(estate_);
  SwitchButtons(Moment::RetryBtnClick);
  StringGridValue->Clear();
  StringGridSorted->Clear();
  ListBoxValue->clear();
  ListBoxSorted->clear();
  MainLabel->hide();
  SumLabel->hide();
  for (std::size_t pair = 0; pair < std::size(kStatusPairs); ++pair) {
    StatusBar->SetValue(pair, QString::fromLatin1(kUnknown));
  }
  // The core starts Agnes's balance anew with the estate; her field shows the balance held, while
  // her grid keeps showing the last credit.
  ShowBalance(estate_.Sister1Balance);
  announcer_->Announce(RetriedAnnouncement(Sister1Edit->accessibleName(), estate_.Sister1Balance));
}

const Verdict& TForm1::ShownVerdict() const { return SumIsEven(estate_) ? kEven : kOdd; }

void TForm1::ShowColours() {
  setPalette(WindowPalette(QApplication::palette()));
  ShowLaidOutTextColours();
  ShowTextColour(*MainLabel, ShownVerdict().colour);
}

void TForm1::ShowHighContrast(bool highContrast) {
  if (highContrast == highContrast_) return;
  highContrast_ = highContrast;
  ShowColours();
}

void TForm1::ShowTextColour(QWidget& control, const QColor& colour) {
  const QColor shown = TextColourOnFace(colour, control.font(), palette(), highContrast_);
  QPalette own = control.palette();
  // A disabled control keeps its greyed text.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    own.setColor(group, QPalette::WindowText, shown);
    own.setColor(group, QPalette::Text, shown);
  }
  control.setPalette(own);
}

bool TForm1::event(QEvent* event) {
  // The desktop's colours changed, or its theme, which may bring other colours.
  if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
    ShowColours();
  }
  return QWidget::event(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  // The controls keep their places; only the status bar follows the bottom edge.
  scrollBars_->Place();
  QWidget::resizeEvent(event);
}
