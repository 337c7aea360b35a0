// The window's layout: one table of every control, and the code that builds the window from it.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/classic_style.h"
#include "ui/colours.h"
#include "ui/controls/bitmap_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/panel_status_bar.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/string_grid.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"
#include "ui/main_window.h"
#include "ui/main_window_tables.h"

namespace {

// Scroll bars only.
struct Range {
  int min;
  int max;
  int position;
  int smallChange;
  int largeChange;
};

// A pointer to the window's field for a control of that kind.
template <class Control>
using Field = Control* TForm1::*;

using ControlField = std::variant<Field<QFrame>, Field<QGroupBox>, Field<BitmapButton>,
                                  Field<ScrollBar>, Field<PanelStatusBar>, Field<QLabel>,
                                  Field<QLineEdit>, Field<ListBox>, Field<StringGrid>>;

struct ControlRow {
  ControlField field;
  const char* name;    // the field's name, also the control's objectName
  const char* parent;  // nullptr: the window itself
  QRect place;         // in the parent's client area
  const char* text = "";
  std::optional<FontChoice> font = {};    // none: the parent's
  std::optional<QColor> colour = {};      // of the text
  std::optional<QColor> background = {};  // with a colour of the text
  bool enabled = true;
  bool visible = true;
  ButtonKind buttonKind = ButtonKind::bkOK;  // bitmap buttons only
  // Bitmap buttons only: whether Enter clicks it from anywhere in the window, the first of those
  // enabled in the table's order.
  bool enterDefault = false;
  Range range = {};  // scroll bars only
  // Scroll bars only: what the position chooses, which a reader is told with the range; the
  // window shows it by the ends' numbers and the count beside the bar.
  const char* chooses = "";
  int itemHeight = 0;  // list boxes only
  // For assistive technology, where the control's own text does not say what it shows: from
  // what a sighted user reads beside it.
  const char* accessibleName = nullptr;
};

// Parent by parent; a parent stands before its children. The controls that take the focus stand
// in the order Tab visits them: Qt's focus chain is the order in which they are made. The
// buttons' enabled states come from the window's button table, not from here.
// clang-format off
const ControlRow kControls[] = {
    {.field = &TForm1::Panel1,     .name = "Panel1",     .parent = nullptr, .place = {0, 0, 1417, 465}},
    {.field = &TForm1::StatusBar,  .name = "StatusBar",  .parent = nullptr, .place = {0, 468, 1417, 19}},
    {.field = &TForm1::GroupBox1,  .name = "GroupBox1",  .parent = "Panel1", .place = {8, 8, 1385, 177},
     .text = "Eingabe-Operationen", .font = kWindowFont, .colour = clBlack},
    {.field = &TForm1::GroupBox2,  .name = "GroupBox2",  .parent = "Panel1", .place = {216, 192, 1193, 265},
     .text = "Ausgabeseite"},
    {.field = &TForm1::GroupBox3,  .name = "GroupBox3",  .parent = "Panel1", .place = {8, 192, 185, 265},
     .text = "Ablaufsteuerung"},
    {.field = &TForm1::ValScB,     .name = "ValScB",     .parent = "GroupBox1", .place = {16, 32, 337, 17},
     .range = {4, 100, 4, 1, 20}, .chooses = "Anzahl der Eurowerte", .accessibleName = "Aktuell"},
    {.field = &TForm1::ValueBtn,   .name = "ValueBtn",   .parent = "GroupBox1", .place = {16, 128, 145, 25},
     .text = "Eurowerte erstellen", .buttonKind = ButtonKind::bkOK, .enterDefault = true},
    {.field = &TForm1::StaticText1, .name = "StaticText1", .parent = "GroupBox1", .place = {24, 72, 10, 17},
     .text = "4"},
    {.field = &TForm1::StaticText2, .name = "StaticText2", .parent = "GroupBox1", .place = {328, 56, 22, 17},
     .text = "100"},
    {.field = &TForm1::ValueEdit,  .name = "ValueEdit",  .parent = "GroupBox1", .place = {176, 72, 57, 26},
     .text = "4", .font = kValueFont, .enabled = false, .accessibleName = "Aktuell"},
    {.field = &TForm1::StaticText3, .name = "StaticText3", .parent = "GroupBox1", .place = {88, 72, 36, 17},
     .text = "Aktuell"},
    {.field = &TForm1::SortBtn,    .name = "SortBtn",    .parent = "GroupBox1", .place = {208, 128, 145, 25},
     .text = "Sortieren", .buttonKind = ButtonKind::bkIgnore},
    {.field = &TForm1::GroupBox4,  .name = "GroupBox4",  .parent = "GroupBox1", .place = {384, 16, 401, 153},
     .text = "Unsortiertes Feld"},
    {.field = &TForm1::GroupBox5,  .name = "GroupBox5",  .parent = "GroupBox1", .place = {832, 16, 441, 153},
     .text = "Sortiertes Feld"},
    {.field = &TForm1::ListBoxValue, .name = "ListBoxValue", .parent = "GroupBox4", .place = {16, 24, 121, 121},
     .font = kValueFont, .colour = clYellow, .background = clGreen, .itemHeight = 18,
     .accessibleName = "Unsortiertes Feld"},
    {.field = &TForm1::StringGridValue, .name = "StringGridValue", .parent = "GroupBox4", .place = {224, 41, 153, 104},
     .font = kValueFont, .colour = clWhite, .background = clNavy,
     .accessibleName = "Unsortiertes Feld"},
    {.field = &TForm1::StaticText4, .name = "StaticText4", .parent = "GroupBox4", .place = {238, 16, 27, 17},
     .text = "Platz"},
    {.field = &TForm1::StaticText5, .name = "StaticText5", .parent = "GroupBox4", .place = {310, 16, 35, 17},
     .text = "EURO"},
    {.field = &TForm1::ListBoxSorted, .name = "ListBoxSorted", .parent = "GroupBox5", .place = {16, 24, 121, 121},
     .font = kValueFont, .colour = clYellow, .background = clPurple, .itemHeight = 18,
     .accessibleName = "Sortiertes Feld"},
    {.field = &TForm1::StringGridSorted, .name = "StringGridSorted", .parent = "GroupBox5", .place = {264, 40, 153, 105},
     .font = kValueFont, .colour = clWhite, .background = clMaroon,
     .accessibleName = "Sortiertes Feld"},
    {.field = &TForm1::StaticText6, .name = "StaticText6", .parent = "GroupBox5", .place = {272, 16, 27, 17},
     .text = "Platz"},
    {.field = &TForm1::StaticText7, .name = "StaticText7", .parent = "GroupBox5", .place = {360, 16, 35, 17},
     .text = "EURO"},
    // The verdict labels are sized to their text whenever it is shown.
    {.field = &TForm1::MainLabel,  .name = "MainLabel",  .parent = "GroupBox2", .place = {8, 80, 517, 36},
     .text = kEven.main, .font = kVerdictFont, .colour = kEven.colour, .visible = false},
    {.field = &TForm1::SumLabel,   .name = "SumLabel",   .parent = "GroupBox2", .place = {8, 32, 403, 36},
     .text = kEven.sum, .font = kVerdictFont, .visible = false},
    {.field = &TForm1::GroupBox6,  .name = "GroupBox6",  .parent = "GroupBox2", .place = {536, 24, 633, 225},
     .text = "Aufteilungs-Übersicht"},
    {.field = &TForm1::GroupBox7,  .name = "GroupBox7",  .parent = "GroupBox2", .place = {16, 136, 513, 113},
     .text = "Aufteilung"},
    {.field = &TForm1::StringGridSister1, .name = "StringGridSister1", .parent = "GroupBox6", .place = {16, 56, 153, 161},
     .accessibleName = "Konto Agnes"},
    {.field = &TForm1::StaticText8, .name = "StaticText8", .parent = "GroupBox6", .place = {40, 24, 105, 26},
     .text = "Konto Agnes", .font = kAccountFont},
    {.field = &TForm1::StringGridSister2, .name = "StringGridSister2", .parent = "GroupBox6", .place = {320, 56, 153, 161},
     .accessibleName = "Konto Berthe"},
    {.field = &TForm1::StaticText9, .name = "StaticText9", .parent = "GroupBox6", .place = {336, 24, 107, 26},
     .text = "Konto Berthe", .font = kAccountFont},
    {.field = &TForm1::StaticText10, .name = "StaticText10", .parent = "GroupBox6", .place = {176, 128, 126, 23},
     .text = "Kontostand Agnes", .font = kBalanceCaptionFont},
    {.field = &TForm1::StaticText11, .name = "StaticText11", .parent = "GroupBox6", .place = {488, 128, 130, 23},
     .text = "Kontostand Berthe", .font = kBalanceCaptionFont},
    {.field = &TForm1::Sister1Edit, .name = "Sister1Edit", .parent = "GroupBox6", .place = {176, 168, 65, 26},
     .text = "0", .font = kValueFont, .enabled = false, .accessibleName = "Kontostand Agnes"},
    {.field = &TForm1::CarryBtn,   .name = "CarryBtn",   .parent = "GroupBox3", .place = {16, 24, 145, 25},
     .text = "Gutschrift Agnes Konto", .buttonKind = ButtonKind::bkOK, .enterDefault = true},
    {.field = &TForm1::RetryBtn,   .name = "RetryBtn",   .parent = "GroupBox3", .place = {16, 56, 145, 25},
     .buttonKind = ButtonKind::bkRetry},
    {.field = &TForm1::CloseBtn,   .name = "CloseBtn",   .parent = "GroupBox3", .place = {16, 88, 145, 25},
     .buttonKind = ButtonKind::bkClose},
};
// clang-format on

// Every string grid of the window has these. A grid shows positions and values, under the
// headings that stand above the value grids.
constexpr const char* kGridColumnHeadings[] = {"Platz", "EURO"};
constexpr GridSettings kGridSettings{
    .columnHeadings = kGridColumnHeadings, .rows = 100, .rowHeight = 15, .columnWidth = 64};

// The status bar's pairs stand side by side within the window's width.
constexpr int StatusPairsWidth() {
  int width = 0;
  for (const StatusPair& pair : kStatusPairs) width += pair.captionWidth + pair.valueWidth;
  return width;
}
static_assert(StatusPairsWidth() <= TForm1::kClientSize.width(),
              "the status bar's pairs are wider than the window");

// Creates the control of a row's kind. The kinds differ in what they need at birth and in
// the settings of theirs that the table gives.
template <class Control>
Control* Create(const ControlRow& row, QWidget* parent) {
  if constexpr (std::is_same_v<Control, BitmapButton>) {
    auto* button = new BitmapButton(row.buttonKind, QString::fromUtf8(row.text), parent);
    button->SetEnterDefault(row.enterDefault);
    return button;
  } else if constexpr (std::is_same_v<Control, StringGrid>) {
    return new StringGrid(kGridSettings, parent);
  } else if constexpr (std::is_same_v<Control, ScrollBar>) {
    auto* bar = new ScrollBar(parent);
    bar->setRange(row.range.min, row.range.max);
    bar->setValue(row.range.position);
    bar->setSingleStep(row.range.smallChange);
    bar->setPageStep(row.range.largeChange);
    bar->setAccessibleDescription(QStringLiteral("%1, von %2 bis %3")
                                      .arg(QString::fromUtf8(row.chooses))
                                      .arg(row.range.min)
                                      .arg(row.range.max));
    return bar;
  } else if constexpr (std::is_same_v<Control, PanelStatusBar>) {
    auto* bar = new PanelStatusBar(parent);
    bar->resize(row.place.size());
    for (const StatusPair& pair : kStatusPairs) {
      bar->AddPair(QString::fromUtf8(pair.caption), pair.captionWidth,
                   QString::fromLatin1(kUnknown), pair.valueWidth);
    }
    return bar;
  } else if constexpr (std::is_same_v<Control, QFrame>) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
  } else if constexpr (std::is_same_v<Control, QLineEdit>) {
    // The window's edits only display a number: disabled, so that they take no focus and show
    // no caret; the window's palette draws them in an enabled edit's colours.
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
  } else if constexpr (std::is_same_v<Control, ListBox>) {
    return new ListBox(row.itemHeight, parent);
  } else {
    return new Control(parent);
  }
}

// Gives a control the row's text; after its font, so that the text is laid out once.
template <class Control>
void ShowText(Control& control, const char* utf8) {
  const QString text = QString::fromUtf8(utf8);
  if constexpr (std::is_same_v<Control, QGroupBox>) {
    control.setTitle(text);
    // Qt would name a group inside another group after the outer one's title.
    control.setAccessibleName(text);
  } else if constexpr (std::is_same_v<Control, QLabel> || std::is_same_v<Control, QLineEdit>) {
    control.setText(text);
  }
}

// The font of the choice at the scale's height.
QFont ScaledFont(FontChoice choice, const LayoutScale& scale) {
  choice.pixelHeight = scale.FontPixels(choice.pixelHeight);
  return FontOf(choice);
}

void ApplyLook(QWidget& control, const ControlRow& row) {
  control.setObjectName(QString::fromLatin1(row.name));
  if (row.background) {
    // A field with a background of its own keeps both its colours on every desktop: they are
    // legible on each other.
    QPalette palette = control.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::WindowText, *row.colour);
      palette.setColor(group, QPalette::Text, *row.colour);
      palette.setColor(group, QPalette::Base, *row.background);
    }
    control.setPalette(palette);
  }
  if (row.accessibleName) control.setAccessibleName(QString::fromUtf8(row.accessibleName));
  control.setEnabled(row.enabled);
  control.setVisible(row.visible);
}

// Gives a control the row's font and place at the scale, and the sizes of its own that the
// layout has.
template <class Control>
void ApplyScale(Control& control, const ControlRow& row, const LayoutScale& scale) {
  if (row.font) control.setFont(ScaledFont(*row.font, scale));
  control.setGeometry(scale.Place(row.place));
  if constexpr (std::is_same_v<Control, StringGrid>) {
    // The columns side by side within the grid's frame and beside its scroll bar, which rounding
    // at a small scale could make a pixel too narrow for them.
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    const int bar = control.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &control);
    const int columns = static_cast<int>(std::size(kGridColumnHeadings));
    control.SetCellSize(scale.Length(kGridSettings.rowHeight),
                        std::min(scale.Length(kGridSettings.columnWidth),
                                 (control.width() - 2 * frame - bar) / columns));
  } else if constexpr (std::is_same_v<Control, ListBox>) {
    control.SetLineHeight(scale.Length(row.itemHeight));
  } else if constexpr (std::is_same_v<Control, PanelStatusBar>) {
    std::vector<PanelStatusBar::Widths> widths;
    for (const StatusPair& pair : kStatusPairs) {
      widths.push_back({scale.Length(pair.captionWidth), scale.Length(pair.valueWidth)});
    }
    control.SetPairWidths(widths);
  }
}

// The control type of a field.
template <class Field>
using ControlOf = std::remove_pointer_t<std::remove_reference_t<Field>>;

std::size_t IndexOfRow(std::string_view name) {
  const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                  [name](const ControlRow& row) { return row.name == name; });
  Q_ASSERT(found != std::end(kControls));
  return static_cast<std::size_t>(found - std::begin(kControls));
}

}  // namespace

void TForm1::BuildControls(const LayoutScale& scale) {
  move(kPosition);
  // Before the controls, which take it over as they are made.
  setFont(ScaledFont(kWindowFont, scale));
  std::array<QWidget*, std::size(kControls)> controls{};
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const ControlRow& row = kControls[i];
    QWidget* parent = row.parent ? controls[IndexOfRow(row.parent)] : this;
    controls[i] = std::visit(
        [&](auto field) -> QWidget* {
          using Control = ControlOf<decltype(this->*field)>;
          Control* control = Create<Control>(row, parent);
          ApplyLook(*control, row);
          return this->*field = control;
        },
        row.field);
  }
  LayOut(scale);
  // In the fonts of the layout.
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const ControlRow& row = kControls[i];
    // A text in a colour of its own on the face.
    if (row.colour && !row.background) ShowTextColour(*controls[i], *row.colour);
    std::visit([&](auto field) { ShowText(*(this->*field), row.text); }, row.field);
  }
}

void TForm1::LayOut(const LayoutScale& scale) {
  // Before the controls, whose scroll bars and images the style sizes by it.
  setProperty(kLayoutScaleProperty, scale.Factor());
  resize(scale.Size(kClientSize));
  setFont(ScaledFont(kWindowFont, scale));
  for (const ControlRow& row : kControls) {
    std::visit([&](auto field) { ApplyScale(*(this->*field), row, scale); }, row.field);
  }
}
