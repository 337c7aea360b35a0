// The program's one window, Form1: every control, laid out from one table, and the six handlers
// that run the estate core and write what it returns into the controls.
//
// A handler switches the buttons, calls one core operation and shows its result; the buttons'
// enabled states are all that orders the operations. The estate itself lives in the core's
// record, which the window owns by value.
#pragma once

#include <QFont>
#include <QWidget>

#include "core/estate.h"

struct Verdict;

class Announcer;
class BitmapButton;
class FormScrollBars;
class LayoutScale;
class ListBox;
class PanelStatusBar;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class ScrollBar;
class StringGrid;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window with every control and runs FormCreate. The index source gives the
  // draws; it must outlive the window. The layout's places, sizes and fonts are scaled by
  // layoutScale, to suit the screen.
  explicit TForm1(IndexSource& indices, double layoutScale = 1.0);

  // Where the window opens on the screen (its frame's top left), and its client area as the
  // layout has it unscaled.
  static constexpr QPoint kPosition{208, 164};
  static constexpr QSize kClientSize{1417, 487};

  // Lays the window out anew at layoutScale, every control with what it shows, and gives the
  // window the layout's full size. The window's place is its owner's.
  void ShowAtLayoutScale(double layoutScale);
  // The same at the smallest scale from layoutScale up to 1 at which every text the window shows
  // is whole: fonts come in whole pixels and do not shrink in step with the places, and at the
  // smallest scales a text can outgrow its room.
  void ShowAtLayoutScaleWithWholeTexts(double layoutScale);
  // Whether every text shown fits its control's room.
  bool ShowsEveryTextWhole() const;
  // The scale the window is laid out at, which it keeps as the property its style reads.
  double LayoutScaleFactor() const;

  // The estate as the core holds it, for reading.
  const Estate& EstateRecord() const { return estate_; }

  QFrame* Panel1;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QGroupBox* GroupBox3;
  BitmapButton* CarryBtn;
  BitmapButton* RetryBtn;
  BitmapButton* CloseBtn;
  ScrollBar* ValScB;
  PanelStatusBar* StatusBar;
  BitmapButton* ValueBtn;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLineEdit* ValueEdit;
  QLabel* StaticText3;
  QLabel* MainLabel;
  StringGrid* StringGridValue;
  ListBox* ListBoxValue;
  QLabel* StaticText4;
  QLabel* StaticText5;
  ListBox* ListBoxSorted;
  StringGrid* StringGridSorted;
  BitmapButton* SortBtn;
  QGroupBox* GroupBox4;
  QGroupBox* GroupBox5;
  QLabel* StaticText6;
  QLabel* StaticText7;
  QGroupBox* GroupBox6;
  StringGrid* StringGridSister1;
  QLabel* SumLabel;
  QLabel* StaticText8;
  StringGrid* StringGridSister2;
  QLabel* StaticText9;
  QLabel* StaticText10;
  QLabel* StaticText11;
  QLineEdit* Sister1Edit;
  QGroupBox* GroupBox7;

  void ValueBtnClick();
  void FormCreate();
  void RetryBtnClick();
  void ValScBChange();
  void SortBtnClick();
  void CarryBtnClick();

  // Shows Agnes's balance in Sister1Edit, whole at every value the balance can reach.
  void ShowBalance(std::uint32_t balance);

  // Where the person has asked the desktop for high contrast, the window's own text colours
  // stand out from its face by 7:1.
  void ShowHighContrast(bool highContrast);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The moments at which the buttons' enabled states change.
  enum class Moment { WindowCreated, ValueBtnClick, SortBtnClick, CarryBtnClick, RetryBtnClick };

  void BuildControls(const LayoutScale& scale);
  // The places, sizes and fonts of the window and every control at the scale.
  void LayOut(const LayoutScale& scale);
  // A control's font as the layout gives it at the window's scale.
  QFont LaidOutFont(const QWidget& control) const;
  void SwitchButtons(Moment moment);
  // What the window says of the last draw's total.
  const Verdict& ShownVerdict() const;
  // Takes the desktop's colours as they are now, and shows the window's own text colours on them.
  void ShowColours();
  // The text colours of the window's own that the layout gives its controls.
  void ShowLaidOutTextColours();
  // Writes a control's text in a colour of the window's own, legibly on the face.
  void ShowTextColour(QWidget& control, const QColor& colour);

  // Tells a screen reader what each handler changed, as a sighted user sees it change.
  Announcer* announcer_;
  // Reach the controls when the window is smaller than they need.
  FormScrollBars* scrollBars_;
  IndexSource& indices_;
  Estate estate_;
  bool highContrast_ = false;
};
