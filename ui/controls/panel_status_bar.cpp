/*
 * Places panels from the left by a running total of widths and keeps, in step with the labels, a
 * caption text and a caption flag for each panel. AddPanel extends all three and copies the
 * caption's text at that moment, so a caption panel has to be added before the panel that names
 * it. SetPanelText rebuilds a value's accessible name from that copy, and ReadPanels leaves the
 * flagged captions out.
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

void PanelStatusBar::AddPanel(const QString& text, int width, std::optional<int> captionPanel) {
  auto* panel = new QLabel(text, this);
  QString caption;
  if (captionPanel) {
    const auto captionIndex = static_cast<std::size_t>(*captionPanel);
    caption = panels_.at(captionIndex)->text();
    // A caption "Summe:" is kept as "Summe", since ReadWithCaption puts in its own colon;
    // unchopped, it would be read with two.
    if (caption.endsWith(u':')) caption.chop(1);
    panel->setAccessibleName(ReadWithCaption(caption, text));
    isCaption_.at(captionIndex) = true;
  }
  captions_.push_back(caption);
  isCaption_.push_back(false);
  // Numbered before the panel joins the list, so the first is Panel0.
  panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setIndent(2);
  // A panel is its width less a gap of two pixels to its right neighbour.
  panel->setGeometry(panelsWidth_, 2, width - 2, height() - 2);
  panels_.push_back(panel);
  panelsWidth_ += width;
}

void PanelStatusBar::SetPanelWidths(const std::vector<int>& widths) {
  panelsWidth_ = 0;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    // Widths 50 and 30 put the panels at 0 and 50, 48 and 28 pixels wide; fewer widths than panels
    // throw here.
    panels_[i]->setGeometry(panelsWidth_, 2, widths.at(i) - 2, height() - 2);
    panelsWidth_ += widths[i];
  }
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
  const auto index = static_cast<std::size_t>(panel);
  panels_.at(index)->setText(text);
  // A new name is announced to assistive technology.
  if (!captions_[index].isEmpty()) panels_[index]->setAccessibleName(ReadPanel(panel));
}

QString PanelStatusBar::PanelText(int panel) const {
  return panels_.at(static_cast<std::size_t>(panel))->text();
}

QString PanelStatusBar::ReadPanel(int panel) const {
  const QString& caption = captions_.at(static_cast<std::size_t>(panel));
  return caption.isEmpty() ? PanelText(panel) : ReadWithCaption(caption, PanelText(panel));
}

QWidgetList PanelStatusBar::ReadPanels() const {
  QWidgetList read;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (!isCaption_[i]) read.push_back(panels_[i]);
  }
  return read;
}

void PanelStatusBar::resizeEvent(QResizeEvent* event) {
  // Panels start at y = 2, so this height ends them at the bottom edge.
  const int panelHeight = event->size().height() - 2;
  for (QLabel* panel : panels_) panel->resize(panel->width(), panelHeight);
  const QSize grip = sizeGrip_->sizeHint().boundedTo(QSize(panelHeight, panelHeight));
  sizeGrip_->setGeometry(event->size().width() - grip.width(),
                         event->size().height() - grip.height(), grip.width(), grip.height());
}
