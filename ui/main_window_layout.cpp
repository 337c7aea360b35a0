// The window's layout: one table of every control, and the code that builds the window from it.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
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

// A scroll bar's range, its position in it and its steps.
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

// The control type of a field.
template <class>
struct FieldTraits;
template <class C>
struct FieldTraits<C * TForm1::*> {
  using Control = C;
};
// The control type of a kind's field.
template <class Kind>
using ControlOfKind = typename FieldTraits<decltype(Kind::field)>::Control;

// Every string grid of the window has these. A grid shows positions and values, under the
// headings that stand above the value grids.
constexpr const char* kGridColumnHeadings[] = {"Platz", "EURO"};
constexpr GridSettings kGridSettings{
    .columnHeadings = kGridColumnHeadings, .rows = 100, .rowHeight = 15, .columnWidth = 64};

// The kinds of control, each with the window's field for it and the settings of its own that
// the table gives. A kind may make its control (Make; else the control's own constructor makes
// it), show the row's text in it (ShowText; else it shows none) and give it sizes of its own at
// the layout's scale (Scale; else only its font and place are scaled). A new kind is a struct
// here, and its control class.
namespace kind {

struct Panel {
  Field<QFrame> field;
  QFrame* Make(QWidget* parent, const QString&) const {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
  }
};

struct Group {
  Field<QGroupBox> field;
  void ShowText(QGroupBox& group, const QString& text) const {
    group.setTitle(text);
    // Qt would name a group inside another group after the outer one's title.
    group.setAccessibleName(text);
  }
};

struct Label {
  Field<QLabel> field;
  void ShowText(QLabel& label, const QString& text) const { label.setText(text); }
};

// A field that only displays a number. Disabled in its row, it takes no focus, no click and no
// key and shows no caret; the window's palette draws it in an enabled edit's colours, and a
// reader meets it as text that cannot be written.
struct Display {
  Field<QLineEdit> field;
  void ShowText(QLineEdit& edit, const QString& text) const { edit.setText(text); }
};

struct Button {
  Field<BitmapButton> field;
  ButtonKind picture;
  // Whether Enter clicks it from anywhere in the window, the first of those enabled in the
  // table's order.
  bool enterDefault = false;
  BitmapButton* Make(QWidget* parent, const QString& caption) const {
    auto* button = new BitmapButton(picture, caption, parent);
    button->SetEnterDefault(enterDefault);
    return button;
  }
};

struct ScrollBar {
  Field<::ScrollBar> field;
  Range range;
  // What the position chooses, which a reader is told with the range; the window shows it by
  // the ends' numbers and the count beside the bar.
  const char* chooses;
  ::ScrollBar* Make(QWidget* parent, const QString&) const {
    auto* bar = new ::ScrollBar(parent);
    bar->setRange(range.min, range.max);
    bar->setValue(range.position);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    bar->setAccessibleDescription(QStringLiteral("%1, von %2 bis %3")
                                      .arg(QString::fromUtf8(chooses))
                                      .arg(range.min)
                                      .arg(range.max));
    return bar;
  }
};

struct StatusBar {
  Field<PanelStatusBar> field;
  std::span<const StatusPair> pairs;
  PanelStatusBar* Make(QWidget* parent, const QString&) const {
    auto* bar = new PanelStatusBar(parent);
    for (const StatusPair& pair : pairs) {
      bar->AddPair(QString::fromUtf8(pair.caption), pair.captionWidth,
                   QString::fromLatin1(kUnknown), pair.valueWidth);
    }
    return bar;
  }
  void Scale(PanelStatusBar& bar, const LayoutScale& scale) const {
    std::vector<PanelStatusBar::Widths> widths;
    for (const StatusPair& pair : pairs) {
      widths.push_back({scale.Length(pair.captionWidth), scale.Length(pair.valueWidth)});
    }
    bar.SetPairWidths(widths);
  }
};

struct List {
  Field<ListBox> field;
  int itemHeight;
  ListBox* Make(QWidget* parent, const QString&) const { return new ListBox(itemHeight, parent); }
  void Scale(ListBox& list, const LayoutScale& scale) const {
    list.SetLineHeight(scale.Length(itemHeight));
  }
};

struct Grid {
  Field<StringGrid> field;
  const GridSettings* settings;
  StringGrid* Make(QWidget* parent, const QString&) const {
    return new StringGrid(*settings, parent);
  }
  void Scale(StringGrid& grid, const LayoutScale& scale) const {
    // The columns side by side within the grid's frame and beside its scroll bar, which rounding
    // at a small scale could make a pixel too narrow for them.
    const int frame = grid.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &grid);
    const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    const int columns = static_cast<int>(settings->columnHeadings.size());
    grid.SetCellSize(
        scale.Length(settings->rowHeight),
        std::min(scale.Length(settings->columnWidth), (grid.width() - 2 * frame - bar) / columns));
  }
};

}  // namespace kind

using ControlKind = std::variant<kind::Panel, kind::Group, kind::Label, kind::Display, kind::Button,
                                 kind::ScrollBar, kind::StatusBar, kind::List, kind::Grid>;

struct ControlRow {
  ControlKind kind;
  const char* name;    // the field's name, also the control's objectName
  const char* parent;  // nullptr: the window itself
  QRect place;         // in the parent's client area
  const char* text = "";
  std::optional<FontChoice> font = {};    // none: the parent's
  std::optional<QColor> colour = {};      // of the text
  std::optional<QColor> background = {};  // with a colour of the text
  bool enabled = true;
  bool visible = true;
  // For assistive technology, where the control's own text does not say what it shows: from
  // what a sighted user reads beside it.
  const char* accessibleName = nullptr;
};

// Parent by parent; a parent stands before its children. The controls that take the focus stand
// in the order Tab visits them: Qt's focus chain is the order in which they are made. The
// buttons' enabled states come from the window's button table, not from here.
// clang-format off
const ControlRow kControls[] = {
    {.kind = kind::Panel{&TForm1::Panel1},
     .name = "Panel1", .parent = nullptr, .place = {0, 0, 1417, 465}},
    {.kind = kind::StatusBar{.field = &TForm1::StatusBar, .pairs = kStatusPairs},
     .name = "StatusBar", .parent = nullptr, .place = {0, 468, 1417, 19}},
    {.kind = kind::Group{&TForm1::GroupBox1},
     .name = "GroupBox1", .parent = "Panel1", .place = {8, 8, 1385, 177}, .text = "Eingabe-Operationen",
     .font = kWindowFont, .colour = clBlack},
    {.kind = kind::Group{&TForm1::GroupBox2},
     .name = "GroupBox2", .parent = "Panel1", .place = {216, 192, 1193, 265}, .text = "Ausgabeseite"},
    {.kind = kind::Group{&TForm1::GroupBox3},
     .name = "GroupBox3", .parent = "Panel1", .place = {8, 192, 185, 265}, .text = "Ablaufsteuerung"},
    {.kind = kind::ScrollBar{.field = &TForm1::ValScB, .range = {4, 100, 4, 1, 20}, .chooses = "Anzahl der Eurowerte"},
     .name = "ValScB", .parent = "GroupBox1", .place = {16, 32, 337, 17}, .accessibleName = "Aktuell"},
    {.kind = kind::Button{.field = &TForm1::ValueBtn, .picture = ButtonKind::bkOK, .enterDefault = true},
     .name = "ValueBtn", .parent = "GroupBox1", .place = {16, 128, 145, 25}, .text = "Eurowerte erstellen"},
    {.kind = kind::Label{&TForm1::StaticText1},
     .name = "StaticText1", .parent = "GroupBox1", .place = {24, 72, 10, 17}, .text = "4"},
    {.kind = kind::Label{&TForm1::StaticText2},
     .name = "StaticText2", .parent = "GroupBox1", .place = {328, 56, 22, 17}, .text = "100"},
    {.kind = kind::Display{&TForm1::ValueEdit},
     .name = "ValueEdit", .parent = "GroupBox1", .place = {176, 72, 57, 26}, .text = "4",
     .font = kValueFont, .enabled = false, .accessibleName = "Aktuell"},
    {.kind = kind::Label{&TForm1::StaticText3},
     .name = "StaticText3", .parent = "GroupBox1", .place = {88, 72, 36, 17}, .text = "Aktuell"},
    {.kind = kind::Button{.field = &TForm1::SortBtn, .picture = ButtonKind::bkIgnore},
     .name = "SortBtn", .parent = "GroupBox1", .place = {208, 128, 145, 25}, .text = "Sortieren"},
    {.kind = kind::Group{&TForm1::GroupBox4},
     .name = "GroupBox4", .parent = "GroupBox1", .place = {384, 16, 401, 153}, .text = "Unsortiertes Feld"},
    {.kind = kind::Group{&TForm1::GroupBox5},
     .name = "GroupBox5", .parent = "GroupBox1", .place = {832, 16, 441, 153}, .text = "Sortiertes Feld"},
    {.kind = kind::List{.field = &TForm1::ListBoxValue, .itemHeight = 18},
     .name = "ListBoxValue", .parent = "GroupBox4", .place = {16, 24, 121, 121}, .font = kValueFont,
     .colour = clYellow, .background = clGreen, .accessibleName = "Unsortiertes Feld"},
    {.kind = kind::Grid{.field = &TForm1::StringGridValue, .settings = &kGridSettings},
     .name = "StringGridValue", .parent = "GroupBox4", .place = {224, 41, 153, 104}, .font = kValueFont,
     .colour = clWhite, .background = clNavy, .accessibleName = "Unsortiertes Feld"},
    {.kind = kind::Label{&TForm1::StaticText4},
     .name = "StaticText4", .parent = "GroupBox4", .place = {238, 16, 27, 17}, .text = "Platz"},
    {.kind = kind::Label{&TForm1::StaticText5},
     .name = "StaticText5", .parent = "GroupBox4", .place = {310, 16, 35, 17}, .text = "EURO"},
    {.kind = kind::List{.field = &TForm1::ListBoxSorted, .itemHeight = 18},
     .name = "ListBoxSorted", .parent = "GroupBox5", .place = {16, 24, 121, 121}, .font = kValueFont,
     .colour = clYellow, .background = clPurple, .accessibleName = "Sortiertes Feld"},
    {.kind = kind::Grid{.field = &TForm1::StringGridSorted, .settings = &kGridSettings},
     .name = "StringGridSorted", .parent = "GroupBox5", .place = {264, 40, 153, 105}, .font = kValueFont,
     .colour = clWhite, .background = clMaroon, .accessibleName = "Sortiertes Feld"},
    {.kind = kind::Label{&TForm1::StaticText6},
     .name = "StaticText6", .parent = "GroupBox5", .place = {272, 16, 27, 17}, .text = "Platz"},
    {.kind = kind::Label{&TForm1::StaticText7},
     .name = "StaticText7", .parent = "GroupBox5", .place = {360, 16, 35, 17}, .text = "EURO"},
    // The verdict labels are sized to their text whenever it is shown; the main verdict is in
    // its verdict's colour.
    {.kind = kind::Label{&TForm1::MainLabel},
     .name = "MainLabel", .parent = "GroupBox2", .place = {8, 80, 517, 36}, .text = kEven.main,
     .font = kVerdictFont, .visible = false},
    {.kind = kind::Label{&TForm1::SumLabel},
     .name = "SumLabel", .parent = "GroupBox2", .place = {8, 32, 403, 36}, .text = kEven.sum,
     .font = kVerdictFont, .visible = false},
    {.kind = kind::Group{&TForm1::GroupBox6},
     .name = "GroupBox6", .parent = "GroupBox2", .place = {536, 24, 633, 225},
     .text = "Aufteilungs-Übersicht"},
    {.kind = kind::Group{&TForm1::GroupBox7},
     .name = "GroupBox7", .parent = "GroupBox2", .place = {16, 136, 513, 113}, .text = "Aufteilung"},
    {.kind = kind::Grid{.field = &TForm1::StringGridSister1, .settings = &kGridSettings},
     .name = "StringGridSister1", .parent = "GroupBox6", .place = {16, 56, 153, 161},
     .accessibleName = "Konto Agnes"},
    {.kind = kind::Label{&TForm1::StaticText8},
     .name = "StaticText8", .parent = "GroupBox6", .place = {40, 24, 105, 26}, .text = "Konto Agnes",
     .font = kAccountFont},
    {.kind = kind::Grid{.field = &TForm1::StringGridSister2, .settings = &kGridSettings},
     .name = "StringGridSister2", .parent = "GroupBox6", .place = {320, 56, 153, 161},
     .accessibleName = "Konto Berthe"},
    {.kind = kind::Label{&TForm1::StaticText9},
     .name = "StaticText9", .parent = "GroupBox6", .place = {336, 24, 107, 26}, .text = "Konto Berthe",
     .font = kAccountFont},
    {.kind = kind::Label{&TForm1::StaticText10},
     .name = "StaticText10", .parent = "GroupBox6", .place = {176, 128, 126, 23},
     .text = "Kontostand Agnes", .font = kBalanceCaptionFont},
    {.kind = kind::Label{&TForm1::StaticText11},
     .name = "StaticText11", .parent = "GroupBox6", .place = {488, 128, 130, 23},
     .text = "Kontostand Berthe", .font = kBalanceCaptionFont},
    {.kind = kind::Display{&TForm1::Sister1Edit},
     .name = "Sister1Edit", .parent = "GroupBox6", .place = {176, 168, 65, 26}, .text = "0",
     .font = kValueFont, .enabled = false, .accessibleName = "Kontostand Agnes"},
    {.kind = kind::Button{.field = &TForm1::CarryBtn, .picture = ButtonKind::bkOK, .enterDefault = true},
     .name = "CarryBtn", .parent = "GroupBox3", .place = {16, 24, 145, 25},
     .text = "Gutschrift Agnes Konto"},
    {.kind = kind::Button{.field = &TForm1::RetryBtn, .picture = ButtonKind::bkRetry},
     .name = "RetryBtn", .parent = "GroupBox3", .place = {16, 56, 145, 25}},
    {.kind = kind::Button{.field = &TForm1::CloseBtn, .picture = ButtonKind::bkClose},
     .name = "CloseBtn", .parent = "GroupBox3", .place = {16, 88, 145, 25}},
};
// clang-format on

// The status bar's pairs stand side by side within the window's width.
constexpr int StatusPairsWidth() {
  int width = 0;
  for (const StatusPair& pair : kStatusPairs) width += pair.captionWidth + pair.valueWidth;
  return width;
}
static_assert(StatusPairsWidth() <= TForm1::kClientSize.width(),
              "the status bar's pairs are wider than the window");

// The font of the choice at the scale's height.
QFont ScaledFont(FontChoice choice, const LayoutScale& scale) {
  choice.pixelHeight = scale.FontPixels(choice.pixelHeight);
  return FontOf(choice);
}

// The control of a kind, made with what it needs at birth.
template <class Kind>
ControlOfKind<Kind>* Make(const Kind& kind, QWidget* parent, const QString& text) {
  if constexpr (requires { kind.Make(parent, text); }) {
    return kind.Make(parent, text);
  } else {
    return new ControlOfKind<Kind>(parent);
  }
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
template <class Kind, class Control>
void ApplyScale(const Kind& kind, Control& control, const ControlRow& row,
                const LayoutScale& scale) {
  if (row.font) control.setFont(ScaledFont(*row.font, scale));
  control.setGeometry(scale.Place(row.place));
  if constexpr (requires { kind.Scale(control, scale); }) kind.Scale(control, scale);
}

// Gives a control the row's text; after its font, so that the text is laid out once.
template <class Kind, class Control>
void ShowText(const Kind& kind, Control& control, const char* utf8) {
  if constexpr (requires { kind.ShowText(control, QString()); }) {
    kind.ShowText(control, QString::fromUtf8(utf8));
  }
}

const ControlRow& RowNamed(std::string_view name) {
  const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                  [name](const ControlRow& row) { return row.name == name; });
  Q_ASSERT(found != std::end(kControls));
  return *found;
}

// The window's control of a row, once made.
QWidget* ControlOf(TForm1& window, const ControlRow& row) {
  return std::visit([&window](const auto& kind) -> QWidget* { return window.*kind.field; },
                    row.kind);
}

}  // namespace

void TForm1::BuildControls(const LayoutScale& scale) {
  move(kPosition);
  // Before the controls, which take it over as they are made.
  setFont(ScaledFont(kWindowFont, scale));
  for (const ControlRow& row : kControls) {
    QWidget* parent = row.parent ? ControlOf(*this, RowNamed(row.parent)) : this;
    std::visit(
        [&](const auto& kind) {
          auto* control = Make(kind, parent, QString::fromUtf8(row.text));
          ApplyLook(*control, row);
          this->*kind.field = control;
        },
        row.kind);
  }
  LayOut(scale);
  // In the fonts of the layout.
  for (const ControlRow& row : kControls) {
    std::visit([&](const auto& kind) { ShowText(kind, *(this->*kind.field), row.text); }, row.kind);
  }
}

void TForm1::LayOut(const LayoutScale& scale) {
  // Before the controls, whose scroll bars and images the style sizes by it.
  setProperty(kLayoutScaleProperty, scale.Factor());
  resize(scale.Size(kClientSize));
  setFont(ScaledFont(kWindowFont, scale));
  for (const ControlRow& row : kControls) {
    std::visit([&](const auto& kind) { ApplyScale(kind, *(this->*kind.field), row, scale); },
               row.kind);
  }
}

void TForm1::ShowLaidOutTextColours() {
  for (const ControlRow& row : kControls) {
    // A field with a background of its own has both its colours from its look.
    if (row.colour && !row.background) ShowTextColour(*ControlOf(*this, row), *row.colour);
  }
}

QFont TForm1::LaidOutFont(const QWidget& control) const {
  const QByteArray name = control.objectName().toLatin1();
  const ControlRow& row = RowNamed(name.constData());
  return row.font ? ScaledFont(*row.font, LayoutScale(LayoutScaleFactor())) : font();
}
