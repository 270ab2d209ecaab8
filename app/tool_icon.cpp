// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "app/qt_text.h"

namespace sdro {

// A light rounded frame, inset 1.5 px, is drawn on a transparent 20×20 pixmap with the symbol
// centred in bold. A symbol of more than one byte gets 9 px text instead of 13 px so that two
// characters fit; since size() counts bytes, a single multi-byte UTF-8 character is also drawn at
// 9 px.
QIcon symbol_icon(std::string_view symbol) {
  constexpr int kSize = 20;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 30, 120), 1.2));
  p.setBrush(QColor(225, 232, 250));
  p.drawRoundedRect(QRectF(1.5, 1.5, kSize - 3, kSize - 3), 4, 4);
  QFont font = p.font();
  font.setPixelSize(symbol.size() > 1 ? 9 : 13);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, qtext(symbol));
  return QIcon(pixmap);
}

}  // namespace sdro
