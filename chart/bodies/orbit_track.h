// The points of an open orbit-track file, their labels (trackLabel), and the
// recording of the bodies' places at each step of an animation. The marks
// they leave on the sky charts: track_marks.h.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "state/animation_settings.h"
#include "astro/owning_list.h"
#include "chart/surface/geometry.h"

namespace sdro {

/// One point of an orbit track.
struct tplanetenbahnsatz {
  std::string name;        ///< body name
  double ra = 0.0;         ///< right ascension, degrees
  double dec = 0.0;        ///< declination, degrees
  std::int32_t year = 2000;  ///< the year whose equinox the coordinates refer to
  double jd = 0.0;         ///< Julian date (UT) of the point
};

/// The orbit track: the points in recording order, each owned by the list.
using ttrack_list = tbahndaten_stringlist<tplanetenbahnsatz>;

/// Appends a point (the list's entry is named after the body).
void add_track_point(ttrack_list& track, tplanetenbahnsatz point);

/// trackLabel: the label of a point. `first_instant` marks the points of
/// the track's first instant; `zone_offset` (hours, east positive) turns
/// the point's Julian date into the local date and time.
std::string track_label(std::string_view name, bool first_instant, const ttrack_file_settings& options, double jd,
                        double zone_offset);

/// The labels of a track already written: a label that would overlap one
/// of them is left out, so that labels never pile up where the points crowd
/// (draw_track_marks in track_marks.h).
class tlabel_spacing {
 public:
  /// True (and the place is kept) when `box` overlaps no label written so far.
  bool take(const tpixel_rect& box);

 private:
  std::vector<tpixel_rect> taken_;
};

/// The name without trailing blanks.
std::string_view trimmed_right(std::string_view name);

}  // namespace sdro
