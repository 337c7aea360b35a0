// A status bar of fixed-width panels side by side, each showing one text, with a size grip at
// the right end, on a background of its own in the window's face colour. Panel i is a QLabel
// child named "Panel<i>".
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;

class PanelStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit PanelStatusBar(QWidget* parent);

  // Adds a panel at the right end. A panel that shows a value names the panel that holds its
  // caption: assistive technology then reads the value together with its caption, as in
  // "Summe: 608", once, and hears of each new value.
  void AddPanel(const QString& text, int width, std::optional<int> captionPanel = std::nullopt);
  // Every panel anew at its width, left to right, as the window's layout changes its scale.
  void SetPanelWidths(const std::vector<int>& widths);
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;
  // A panel as assistive technology reads it: a value with its caption, a caption alone.
  QString ReadPanel(int panel) const;
  // The panels that assistive technology meets, left to right: a caption is read with its
  // value, not on its own.
  QWidgetList ReadPanels() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QLabel*> panels_;
  std::vector<QString> captions_;  // per panel: the caption it is read with, if it shows a value
  std::vector<bool> isCaption_;    // per panel: whether it holds another panel's caption
  int panelsWidth_ = 0;
  QWidget* sizeGrip_;
};
