// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_view.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sdro {

// Shows a borrowed image as the chart and turns Qt's mouse, context-menu and paint events into the
// optional callbacks its owner sets. The image is held by reference, so its owner must keep it
// alive. chart_changed resizes the widget to a square and repaints, and painting only copies the
// exposed rectangle.
tchart_view::tchart_view(const QImage& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tracking delivers move events with no button pressed, so on_mouse_move follows the cursor all
  // the time.
  setMouseTracking(true);
}

void tchart_view::mouseMoveEvent(QMouseEvent* event) {
  if (on_mouse_move) on_mouse_move(event->pos().x(), event->pos().y());
  QWidget::mouseMoveEvent(event);
}

void tchart_view::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_click) on_click(event->pos().x(), event->pos().y());
  QWidget::mousePressEvent(event);
}

void tchart_view::contextMenuEvent(QContextMenuEvent* event) {
  // The point is stored before the callback runs, so menu commands started from it can already
  // read popup_point().
  popup_point_ = event->pos();
  if (on_context_menu) on_context_menu(event->globalPos());
}

void tchart_view::chart_changed(int diameter) {
  if (size() != QSize(diameter, diameter)) setFixedSize(diameter, diameter);
  update();
}

void tchart_view::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect r = event->rect();
  if (!bitmap_.isNull()) {
    p.drawImage(r.topLeft(), bitmap_, r);
  } else {
    p.fillRect(r, Qt::black);
  }
  if (!painted_) {
    painted_ = true;
    if (on_first_paint) on_first_paint();
  }
}

}  // namespace sdro
