/*
 * Places its panels by hand, without a Qt layout: panelsWidth_ is the running left edge at which
 * the next panel goes, moved on by Place and started over by SetPairWidths. Every value is written
 * through SetValue, which keeps the label's text and its accessible name in step. A resize changes
 * the panels' height and the grip's place, never the panels' widths.
 */
#include "ui/controls/panel_status_bar.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSizeGrip>

namespace {

QString ReadWithCaption(const QString& caption, const QString& value) {
  return caption + QStringLiteral(": ") + value;
}

}  // namespace

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent), sizeGrip_(new QSizeGrip(this)) {
  // The bar follows the window's bottom edge over whatever lies there when the window is small.
  setAutoFillBackground(true);
}

void PanelStatusBar::Place(QLabel& panel, int& left, int width) const {
  // A panel is its width less a gap of two pixels to its right neighbour.
  panel.setGeometry(left, 2, width - 2, height() - 2);
  // Moves on by the full width, gap included: widths of 50 and 80 from 0 give panels at 0 and 50,
  // 48 and 78 wide, and leave the edge at 130.
  left += width;
}

void PanelStatusBar::AddPair(const QString& caption, int captionWidth, const QString& value,
                             int valueWidth) {
  Pair pair{new QLabel(caption, this), new QLabel(this), caption};
  // ReadWithCaption puts in a colon of its own, so "Summe:" would otherwise be read with two.
  if (pair.readCaption.endsWith(u':')) pair.readCaption.chop(1);
  int panel = static_cast<int>(2 * pairs_.size());
  for (QLabel* label : {pair.caption, pair.value}) {
    label->setObjectName(QStringLiteral("Panel%1").arg(panel++));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
  }
  Place(*pair.caption, panelsWidth_, captionWidth);
  Place(*pair.value, panelsWidth_, valueWidth);
  pairs_.push_back(pair);
  // Only after the pair is stored, as SetValue finds it by its index.
  SetValue(pairs_.size() - 1, value);
}

void PanelStatusBar::SetPairWidths(const std::vector<Widths>& widths) {
  panelsWidth_ = 0;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    // Needs widths for every pair: at() throws where the list is shorter, and the plain index
    // below relies on that check.
    Place(*pairs_[i].caption, panelsWidth_, widths.at(i).caption);
    Place(*pairs_[i].value, panelsWidth_, widths[i].value);
  }
}

void PanelStatusBar::SetValue(std::size_t pair, const QString& value) {
  // The text goes first, because ReadPair builds the name from what the label shows.
  pairs_.at(pair).value->setText(value);
  // A new name is announced to assistive technology.
  pairs_[pair].value->setAccessibleName(ReadPair(pair));
}

QString PanelStatusBar::Value(std::size_t pair) const { return pairs_.at(pair).value->text(); }

QString PanelStatusBar::ReadPair(std::size_t pair) const {
  return ReadWithCaption(pairs_.at(pair).readCaption, Value(pair));
}

QWidgetList PanelStatusBar::ReadPanels() const {
  QWidgetList read;
  for (const Pair& pair : pairs_) read.push_back(pair.value);
  return read;
}

void PanelStatusBar::resizeEvent(QResizeEvent* event) {
  const int panelHeight = event->size().height() - 2;
  for (const Pair& pair : pairs_) {
    for (QLabel* panel : {pair.caption, pair.value}) panel->resize(panel->width(), panelHeight);
  }
  // The grip is kept within the panels' height: a hint of 16 by 16 in a bar 300 wide and 14 high
  // becomes 12 by 12, at (288, 2).
  const QSize grip = sizeGrip_->sizeHint().boundedTo(QSize(panelHeight, panelHeight));
  sizeGrip_->setGeometry(event->size().width() - grip.width(),
                         event->size().height() - grip.height(), grip.width(), grip.height());
}
