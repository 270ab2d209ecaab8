// The chart area: shows the visible part of the engine's off-screen bitmap,
// scrolled by its scroll area; painting never recomputes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

class QImage;

namespace sdro {

class tchart_view : public QWidget {
  Q_OBJECT
 public:
  explicit tchart_view(const QImage& bitmap, QWidget* parent = nullptr);
  /// The chart diameter changed or the bitmap was redrawn.
  void chart_changed(int diameter);
  /// Notified once, at the first paint.
  std::function<void()> on_first_paint;
  /// The mouse moved over the chart (bitmap coordinates).
  std::function<void(int x, int y)> on_mouse_move;
  /// The left mouse button was pressed on the chart (bitmap coordinates).
  std::function<void(int x, int y)> on_click;
  /// The right mouse button asks for the chart's popup menu (screen position).
  std::function<void(const QPoint& global)> on_context_menu;
  /// The bitmap point the popup menu was last opened at (its commands act there).
  QPoint popup_point() const { return popup_point_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  const QImage& bitmap_;
  bool painted_ = false;
  QPoint popup_point_;
};

}  // namespace sdro
