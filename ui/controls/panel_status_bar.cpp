#include "ui/controls/panel_status_bar.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSizeGrip>

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent), sizeGrip_(new QSizeGrip(this)) {
  // The bar follows the window's bottom edge over whatever lies there when the window is small.
  setAutoFillBackground(true);
}

void PanelStatusBar::AddPanel(const QString& text, int width, const QString& accessibleName) {
  auto* panel = new QLabel(text, this);
  if (!accessibleName.isEmpty()) panel->setAccessibleName(accessibleName);
  panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setIndent(2);
  // A panel is its width less a gap of two pixels to its right neighbour.
  panel->setGeometry(panelsWidth_, 2, width - 2, height() - 2);
  panels_.push_back(panel);
  panelsWidth_ += width;
}

void PanelStatusBar::SetPanelText(int panel, const QString& text) {
  panels_.at(static_cast<std::size_t>(panel))->setText(text);
}

QString PanelStatusBar::PanelText(int panel) const {
  return panels_.at(static_cast<std::size_t>(panel))->text();
}

void PanelStatusBar::resizeEvent(QResizeEvent* event) {
  const int panelHeight = event->size().height() - 2;
  for (QLabel* panel : panels_) panel->resize(panel->width(), panelHeight);
  const QSize grip = sizeGrip_->sizeHint().boundedTo(QSize(panelHeight, panelHeight));
  sizeGrip_->setGeometry(event->size().width() - grip.width(),
                         event->size().height() - grip.height(), grip.width(), grip.height());
}
