// The orbit track kept as a drawn layer while an animation records it on a
// chart that holds still, so that a step draws only the marks it adds.
//
// The layer is drawn twice, on black and on white, and only ever appended
// to: a pixel a mark painted reads the same on both, every other pixel
// differs. From the pair come the mask (white where the track left the chart
// alone) and the track's pixels (black elsewhere); laid over the chart with
// AND, then OR, in the tiles the track has reached, they give exactly the
// chart on which every mark was drawn in order.
//
// The layer holds while every mark keeps its pixels: the same projection,
// surface size, marks, colours, label font and chart year (the equinox the
// places are brought to). The first drawing after one of them changed draws
// the marks straight on the chart (on the horizon chart, which turns at
// every step, always); the layer starts when a second drawing finds them
// alike.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "chart/bodies/track_marks.h"
#include "chart/projection.h"
#include "chart/surface/colour.h"
#include "chart/surface/font_spec.h"
#include "chart/surface/geometry.h"

namespace sdro {

class ttrack_layer {
 public:
  /// Puts every mark on the surface, drawing into the layer only the marks
  /// it does not hold yet.
  void draw(Zeichenflaeche& s, const tsky_scene& scene, const ttrack_list& track, const ttrack_marks& marks,
            const tzeitort& z);
  /// Frees the layer; the next drawing draws the marks straight on the chart.
  void reset();
  /// Marks held by the layer (0 while there is none).
  std::size_t marks_held() const { return held_; }

 private:
  /// Number of track colours in the drawing tools (bodies 0..9 and the others).
  static constexpr int kTrackColours = 11;
  /// What the pixels of the marks depend on.
  struct tkey {
    tprojection projection;
    tpixel_extent size;
    std::uint64_t generation = 0;
    std::int32_t year = 0;  ///< the equinox the places are brought to
    tfont_spec font;
    tcolour text_colour;
    std::array<tcolour, kTrackColours> colours{};
    bool operator==(const tkey&) const = default;
  };
  static tkey key_of(const Zeichenflaeche& s, const tsky_scene& scene, const ttrack_marks& marks,
                     const tzeitort& z);
  void start(tpixel_extent size);
  void mark_tiles(const tpixel_rect& box);

  /// The layer is laid over the chart in tiles, only where the track drew.
  static constexpr int kTile = 32;

  std::optional<tkey> key_;
  QImage on_black_, on_white_, mask_;
  std::size_t held_ = 0;
  std::vector<tpixel_rect> tiles_;
  std::vector<char> tile_marked_;
  std::vector<tpixel_rect> touched_;
  tlabel_spacing labels_;  ///< the labels the layer holds
};

}  // namespace sdro
