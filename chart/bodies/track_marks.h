// The marks an orbit track leaves on a sky chart: for each recorded point
// the dot in its body's track colour and, at every n-th instant, its label.
//
// The marks are worked out once per point and kept: while an animation
// records, each step adds only the marks of its new points. On the horizon
// chart, which turns with time so that every mark is projected afresh at
// each step, a body's dot is merged into the body's previous one when the
// two lie closer on the sky than one pixel anywhere on the chart, and a
// label likewise into the body's previous label; the work of a step is then
// bounded by the length of the tracks on the chart, not by the number of
// steps recorded. The other charts hold still while the time runs and keep
// every mark.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "chart/bodies/orbit_track.h"
#include "state/animation_settings.h"

namespace sdro {

class Zeichenflaeche;
class tprojection;
struct tpixel_rect;
struct tsky_scene;
struct tzeitort;

/// What one point of the track leaves on the chart.
struct ttrack_mark {
  std::size_t point = 0;  ///< index of the point in the track
  int colour_index = 0;   ///< the track colour of its body (drawing tools)
  bool dot = true;        ///< the point's dot is drawn
  bool labelled = false;  ///< the point carries a label
  std::string label;      ///< its text (may be empty)
};

/// What decides the marks of a track.
struct ttrack_mark_rules {
  bool pluto_shown = true;        ///< points named "Pluto" are marked
  ttrack_file_settings labels;    ///< label texts and the labelling interval
  double zone_offset = 0.0;       ///< hours east, for the local date of a label
  double merge_distance = 0.0;    ///< degrees on the sky; 0 keeps every dot and label
  bool operator==(const ttrack_mark_rules&) const = default;
};

/// The distance (degrees) below which two places of the sky lie less than
/// one pixel apart everywhere on the chart, where the chart turns with time
/// (the horizon chart); 0 on the charts that hold still.
double track_merge_distance(const tprojection& projection);

class ttrack_marks {
 public:
  /// Brings the marks up to the end of the track: appends the marks of
  /// points added since the last call, or starts afresh when the rules
  /// changed or the track no longer begins with the points marked so far.
  void update(const ttrack_list& track, const ttrack_mark_rules& rules);
  /// Forgets every mark.
  void clear();

  std::span<const ttrack_mark> marks() const { return marks_; }
  /// Changes whenever the marks start afresh (never while they are appended to).
  std::uint64_t generation() const { return generation_; }

 private:
  struct tlast {
    bool has_dot = false, has_label = false;
    double dot[3] = {0, 0, 0};    ///< unit vector of the last drawn dot
    double label[3] = {0, 0, 0};  ///< and of the last label
  };
  void restart(const ttrack_list& track, const ttrack_mark_rules& rules);
  void mark(const tplanetenbahnsatz& p, std::size_t index);

  ttrack_mark_rules rules_;
  std::vector<ttrack_mark> marks_;
  std::unordered_map<std::string, tlast> last_;  ///< by body name
  std::size_t next_ = 0;                         ///< the first point not yet looked at
  std::uint64_t track_revision_ = 0;
  std::uint64_t generation_ = 0;
  bool started_ = false;
  long instant_ = -1;
  double previous_jd_ = 0.0;  ///< of the last marked point, once instant_ ≥ 0
};

/// The rules of the marks of a chart: the track-file settings, the zone
/// offset of the instant, the merge distance of the projection.
ttrack_mark_rules track_mark_rules(const tsky_scene& scene, const tzeitort& z, bool pluto_shown);

/// drawTrackPoints: draws the marks (of points of `track`) on the scene's
/// chart, each dot a 2 × 2 square in its colour, each label right of it in
/// the label font unless it would overlap a label `labels` holds (which
/// then keeps it). Places of another year's equinox are brought to the
/// equinox of the chart's year. When `touched` is given, it receives boxes
/// that hold every pixel the marks may have painted.
void draw_track_marks(Zeichenflaeche& s, const tsky_scene& scene, const ttrack_list& track,
                      std::span<const ttrack_mark> marks, const tzeitort& z, tlabel_spacing& labels,
                      std::vector<tpixel_rect>* touched = nullptr);

}  // namespace sdro
