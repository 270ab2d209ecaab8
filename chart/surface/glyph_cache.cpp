// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/glyph_cache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <map>
#include <vector>

#include "chart/surface/qt_convert.h"

namespace sdro {

namespace {

// Glyph masks are rendered at this resolution, so a size in points becomes points · 96 / 72 pixels
// (8 points give about 10.7).
constexpr double kScreenDotsPerInch = 96.0;

// Orders specs by every field, so two specs share a cached face only when all of their fields
// match. The map needs an ordering, and tfont_spec only defines ==.
struct tfont_spec_less {
  bool operator()(const tfont_spec& a, const tfont_spec& b) const {
    return std::tie(a.face, a.size_points, a.height, a.bold, a.italic, a.underline, a.strikeout) <
           std::tie(b.face, b.size_points, b.height, b.bold, b.italic, b.underline, b.strikeout);
  }
};

// Draws the character in white on black, then turns every pixel with grey ≥ 128 into mask spans.
// Coordinates are taken relative to the pen origin (ox, oy) on the baseline, so x runs from -ox
// and the first image row is y = -oy. Example: pixel size 11 and ascent 10 give margin 13 and oy
// 23.
std::unique_ptr<tglyph> render(const QFont& font, tfont_metrics m, char32_t c) {
  const QString s = QString::fromUcs4(&c, 1);
  const QFontMetrics fm(font);
  auto g = std::make_unique<tglyph>();
  g->advance = fm.horizontalAdvance(s);
  // Room for overhangs on every side of the advance box.
  const int margin = font.pixelSize() + 2;
  const int ox = margin;
  const int oy = margin + m.ascent;
  QImage img(g->advance + 2 * margin, m.height() + 2 * margin, QImage::Format_RGB32);
  img.fill(0xff000000u);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(ox, oy), s);
  }
  g->mask = tspan_set(-oy);
  std::vector<tspan> row;
  for (int y = 0; y < img.height(); ++y) {
    row.clear();
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qGray(line[x]) < 128) continue;
      // A set pixel that touches the exclusive end of the last span extends that span instead of
      // starting a new one.
      if (!row.empty() && row.back().x1 == x - ox) {
        ++row.back().x1;
      } else {
        row.push_back({x - ox, x - ox + 1});
      }
    }
    // Every image row is appended in order, empty ones included, so the mask's rows stay aligned
    // with y = -oy + row.
    g->mask.append_row(row);
  }
  return g;
}

}  // namespace

tglyph_face::tglyph_face(const tfont_spec& spec)
    : spec_(spec), pixel_size_(font_pixel_size(spec, kScreenDotsPerInch)) {
  const QFontMetrics m(make_qfont(spec_, pixel_size_, true));
  metrics_ = {m.ascent(), m.descent()};
}

// The map is only added to here, and each face lives behind a unique_ptr, so the returned
// reference stays valid after later insertions. The mutex guards lookup and creation together.
const tglyph_face& tglyph_face::of(const tfont_spec& spec) {
  static std::mutex mutex;
  static std::map<tfont_spec, std::unique_ptr<tglyph_face>, tfont_spec_less> faces;
  const std::lock_guard lock(mutex);
  auto it = faces.find(spec);
  if (it == faces.end()) it = faces.emplace(spec, std::make_unique<tglyph_face>(spec)).first;
  return *it->second;
}

// Renders lazily under the face's own mutex. The reference survives rehashing because the glyph is
// held by a unique_ptr.
const tglyph& tglyph_face::glyph(char32_t c) const {
  const std::lock_guard lock(mutex_);
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) {
    it = glyphs_.emplace(c, render(make_qfont(spec_, pixel_size_, true), metrics_, c)).first;
  }
  return *it->second;
}

// Any glyph not yet cached is rendered while measuring.
int tglyph_face::width(std::u32string_view text) const {
  int w = 0;
  for (char32_t c : text) w += glyph(c).advance;
  return w;
}

std::u32string code_points(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  constexpr char32_t kReplacement = 0xFFFD;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // Counts the continuation bytes a lead byte announces: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three. Any other lead byte gives -1.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text yields one replacement and skips only its lead
    // byte.
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size())) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. Example: C3 A9 keeps 0x03 and then gives (0x03 <<
    // 6) | 0x29 = U+00E9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      ok = ok && (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    out.push_back(ok ? c : kReplacement);
    // After a bad continuation byte only the lead byte is skipped, so the next byte is decoded
    // anew.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace sdro
