// What assistive technology learns of the window: a German name for every control that takes
// the focus or shows a value.
#include <QAccessible>
#include <QAccessibleInterface>

#include "window_fixture.h"

namespace {

QString AccessibleName(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(WindowTest, ControlsHaveTheNamesReadBesideThem) {
  const std::vector<std::pair<QWidget*, QString>> expected{
      {Form().ValScB, "Aktuell"},
      {Form().ValueEdit, "Aktuell"},
      {Form().ListBoxValue, "Unsortiertes Feld, Liste"},
      {Form().StringGridValue, "Unsortiertes Feld"},
      {Form().ListBoxSorted, "Sortiertes Feld, Liste"},
      {Form().StringGridSorted, "Sortiertes Feld"},
      {Form().StringGridSister1, "Konto Agnes"},
      {Form().StringGridSister2, "Konto Berthe"},
      {Form().Sister1Edit, "Kontostand Agnes"},
      {Form().ValueBtn, "Eurowerte erstellen"},
      {Form().SortBtn, "Sortieren"},
      {Form().CarryBtn, "Gutschrift Agnes Konto"},
      {Form().RetryBtn, "Wiederholen"},
      {Form().CloseBtn, "Schließen"},
  };
  for (const auto& [control, name] : expected) {
    EXPECT_EQ(AccessibleName(control), name) << control->objectName();
  }
}

TEST_F(WindowTest, ValuePanelsAreNamedAfterTheirCaptions) {
  const std::vector<QString> names{"Anzahl 1 Euro-Münzen",    "Anzahl 2 Euro-Münzen",
                                   "Anzahl 5 Euro-Scheine",   "Anzahl 10 Euro-Scheine",
                                   "Anzahl 20 Euro-Scheine",  "Anzahl 50 Euro-Scheine",
                                   "Anzahl 100 Euro-Schiene", "Summe"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    auto* panel = Form().StatusBar->findChild<QLabel*>(QStringLiteral("Panel%1").arg(2 * k + 1));
    EXPECT_EQ(AccessibleName(panel), names[k]);
  }
}

// Qt hands accessibility events on only through a platform's accessibility bridge, which the
// offscreen platform has not; what a screen reader is told when the verdict appears is the
// labels' names, checked here.
TEST_F(WindowTest, TheVerdictLabelsAreNamedByTheVerdict) {
  Open({1, 2, 2, 2});
  Click(Form().ValueBtn);
  EXPECT_EQ(AccessibleName(Form().SumLabel), "... die Gesamtsumme ist ungerade");
  EXPECT_EQ(AccessibleName(Form().MainLabel), "... das Erbe fällt dem Kloster zu!!!");
}

}  // namespace
