// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/track_layer.h"

#include "astro/zeitort.h"
#include "chart/object_labels.h"
#include "chart/sky_scene.h"
#include "chart/surface/raster_surface.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

// Caches drawn track marks so that later frames draw only the new ones. When the key (projection,
// surface size, marks generation, year, object font and track colours) changes, draw paints every
// mark straight onto the surface and drops the cache; on later calls the marks not yet held are
// drawn on a black and on a white image, their difference gives a mask, and only the tiles they
// touched are copied onto the surface.
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;
/// The first of the track colours in the drawing tools.
constexpr int kFirstTrackColour = 26;

/// White where the two drawings differ (the track left the pixel alone),
/// black where the track painted it.
void update_mask(const QImage& on_black, const QImage& on_white, QImage& mask, const tpixel_rect& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    const auto* b = reinterpret_cast<const QRgb*>(on_black.constScanLine(y));
    const auto* w = reinterpret_cast<const QRgb*>(on_white.constScanLine(y));
    auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
    // A pixel the track painted has the same value in both images, so the XOR is 0 and the mask is
    // black (0xff000000); an untouched pixel gives 0xff000000 ^ 0xffffffff = 0x00ffffff, so the
    // mask is white.
    for (int x = box.left; x < box.right; ++x) m[x] = kBlack | (b[x] ^ w[x]);
  }
}

}  // namespace

ttrack_layer::tkey ttrack_layer::key_of(const Zeichenflaeche& s, const tsky_scene& scene,
                                        const ttrack_marks& marks, const tzeitort& z) {
  tkey key{scene.projection, s.size(), marks.generation(), z.year, chart_font(scene.k(), font_objects),
           chart_font_colour(scene.k(), font_objects), {}};
  for (int i = 0; i < kTrackColours; ++i) key.colours[i] = scene.t().colour(kFirstTrackColour + i);
  return key;
}

void ttrack_layer::start(tpixel_extent size) {
  on_black_ = QImage(size.cx, size.cy, QImage::Format_RGB32);
  on_white_ = QImage(size.cx, size.cy, QImage::Format_RGB32);
  mask_ = QImage(size.cx, size.cy, QImage::Format_RGB32);
  on_black_.fill(kBlack);
  on_white_.fill(kWhite);
  // The mask starts white so that, before any mark is drawn, ANDing with it leaves the surface
  // unchanged.
  mask_.fill(kWhite);
  held_ = 0;
  labels_ = {};
  tiles_.clear();
  // The count is rounded up so that a partial tile at the right or bottom edge gets its own entry.
  const auto columns = static_cast<std::size_t>((size.cx + kTile - 1) / kTile);
  const auto rows = static_cast<std::size_t>((size.cy + kTile - 1) / kTile);
  tile_marked_.assign(columns * rows, 0);
}

void ttrack_layer::reset() {
  key_.reset();
  on_black_ = on_white_ = mask_ = QImage();
  held_ = 0;
  tiles_.clear();
  tile_marked_.clear();
  touched_.clear();
  labels_ = {};
}

void ttrack_layer::mark_tiles(const tpixel_rect& touched) {
  const tpixel_rect box = touched.intersected({0, 0, on_black_.width(), on_black_.height()});
  if (box.empty()) return;
  update_mask(on_black_, on_white_, mask_, box);
  const int columns = (on_black_.width() + kTile - 1) / kTile;
  // The right and bottom edges are exclusive, hence the − 1: a box from 0 to kTile covers only
  // tile 0.
  for (int ty = box.top / kTile; ty <= (box.bottom - 1) / kTile; ++ty) {
    for (int tx = box.left / kTile; tx <= (box.right - 1) / kTile; ++tx) {
      char& marked = tile_marked_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns) +
                                  static_cast<std::size_t>(tx)];
      // Each tile is queued only once, however many boxes touch it, so draw copies it once per
      // frame.
      if (marked) continue;
      marked = 1;
      const tpixel_rect tile{tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile};
      tiles_.push_back(tile.intersected({0, 0, on_black_.width(), on_black_.height()}));
    }
  }
}

void ttrack_layer::draw(Zeichenflaeche& s, const tsky_scene& scene, const ttrack_list& track,
                        const ttrack_marks& marks, const tzeitort& z) {
  const std::span<const ttrack_mark> all = marks.marks();
  const tkey key = key_of(s, scene, marks, z);
  // On a new key the marks are drawn directly and nothing is cached; reset leaves the images null,
  // so the next call with the same key builds them with held_ 0 and draws every mark into them.
  if (!key_ || !(*key_ == key)) {
    reset();
    key_ = key;
    tlabel_spacing labels;
    draw_track_marks(s, scene, track, all, z, labels);
    return;
  }
  if (on_black_.isNull()) start(key.size);
  if (held_ < all.size()) {
    // Both drawings see the same marks in the same order; only the boxes
    // the new marks touched can change the mask.
    const std::span<const ttrack_mark> added = all.subspan(held_);
    touched_.clear();
    traster_surface black(on_black_);
    traster_surface white(on_white_);
    // Both drawings decide their labels from the labels held so far.
    tlabel_spacing labels_on_white = labels_;
    draw_track_marks(black, scene, track, added, z, labels_, &touched_);
    draw_track_marks(white, scene, track, added, z, labels_on_white);
    for (const tpixel_rect& box : touched_) mark_tiles(box);
    held_ = all.size();
  }
  for (const tpixel_rect& tile : tiles_) {
    // AND with the mask blacks out the pixels the track covers and keeps the rest; OR then adds
    // the track's colours, and the black of on_black_ changes nothing.
    s.bit_blt(tile.left, tile.top, tile.width(), tile.height(), mask_, tile.left, tile.top, traster_op::bit_and);
    s.bit_blt(tile.left, tile.top, tile.width(), tile.height(), on_black_, tile.left, tile.top, traster_op::bit_or);
  }
}

}  // namespace sdro
