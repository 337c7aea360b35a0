// A status bar of fixed-width panels side by side, each showing one text, with a size grip at
// the right end, on a background of its own in the window's face colour. Panel i is a QLabel
// child named "Panel<i>".
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

class PanelStatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit PanelStatusBar(QWidget* parent);

  // An accessible name is for a panel whose text alone does not say what it shows.
  void AddPanel(const QString& text, int width, const QString& accessibleName);
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<QLabel*> panels_;
  int panelsWidth_ = 0;
  QWidget* sizeGrip_;
};
