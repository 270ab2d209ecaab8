// The equatorial grid of the horizon and zoom charts (`gradnetzaequator`):
// hour circles and declination circles projected into the chart, and their
// labels.
//
//   gradnetzRA       hour circles      sampling of the declination circles
//   gradnetz_weit    12 (every 30°)    2° of right ascension
//   gradnetz_mittel  24 (every 15°)    2°
//   gradnetz_eng     48 (every 7.5°)   4° (twice around the circle)
//
//   gradnetzdk       declination circles   hour circles reach
//   gradnetz_weit    every 15°             ±75°
//   gradnetz_mittel  every 10°             ±80°
//   gradnetz_eng     every 5°              ±85°
//
// Hour circles are sampled in 121 points between their declination limits,
// declination circles in 181 points from right ascension 0. On the horizon
// chart a point counts only inside the horizon (its distance from the
// zenith at most 1.002 of the rim's); on every chart only within
// −60 < x < 2.2 R′ and −10 < y < 2.2 R′ (R′ = d div 2). A point that does not
// count ends the line through the points before it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/config_members.h"
#include "chart/projection.h"
#include "chart/surface/geometry.h"

namespace sdro {

class Zeichenflaeche;

struct tequator_grid_density {
  int hour_circles = 24;
  double hour_spacing = 15.0;     ///< degrees of right ascension
  double ra_step = 2.0;           ///< sampling step of the declination circles, degrees
  int dec_circles = 9;            ///< declination circles per 90°
  double dec_spacing = 10.0;      ///< degrees
  double hour_circle_limit = 80.0;  ///< hour circles run from −limit to +limit
};
tequator_grid_density equator_grid_density(tkoordinatendichte ra, tkoordinatendichte dk);

/// The number of samples of a declination circle and of an hour circle.
inline constexpr int kDeclinationSamples = 181;
inline constexpr int kHourCircleSamples = 121;

/// One projected grid line: its points and which of them count.
struct tgrid_line {
  std::vector<tpixel_point> points;
  std::vector<bool> visible;
};

/// tgradnetz: the equatorial grid of one chart, projected.
class tgradnetz {
 public:
  void set_ra_density(tkoordinatendichte value) { ra_ = value; }
  void set_dec_density(tkoordinatendichte value) { dk_ = value; }
  const tequator_grid_density& density() const { return g_; }

  /// projectGrid: the grid in the chart of the projection (horizon chart:
  /// only inside the horizon; zoom chart: around its centre). The points are
  /// kept: a chart of the same projection and densities projects nothing anew.
  void project(const tprojection& projection);
  /// drawGrid with the selected pen.
  void draw(Zeichenflaeche& surface) const;

  /// Declination circles from −90° to +90° (2n + 1 of them), each with the
  /// 181 samples and the second repeated at the end, so the circle closes.
  const std::vector<tgrid_line>& declination_circles() const { return declination_; }
  /// Hour circles at right ascension k · spacing, k = 1 … count.
  const std::vector<tgrid_line>& hour_circles() const { return hours_; }

 private:
  tkoordinatendichte ra_ = gradnetz_mittel;
  tkoordinatendichte dk_ = gradnetz_mittel;
  tequator_grid_density g_;
  std::vector<tgrid_line> declination_;
  std::vector<tgrid_line> hours_;
  /// What the points were projected for (nothing: not yet projected).
  std::optional<tprojection> projected_for_;
  tkoordinatendichte projected_ra_ = gradnetz_mittel;
  tkoordinatendichte projected_dk_ = gradnetz_mittel;
};

/// Draws the runs of consecutive counting points of a line as polylines.
void draw_grid_line(Zeichenflaeche& surface, const tgrid_line& line);

/// A label of the grid: its text and the place it is written at (top left).
struct tgrid_label {
  tpixel_point at;
  std::string text;
};
/// The labels of the equatorial grid on the horizon or zoom chart: hours on
/// the equator (every 2 h with `gradnetz_weit`, else every hour) where the
/// equator is at least −2° high, declinations on the hour circles 0°, 90°,
/// 180° and 270° (every 15° with `gradnetzdk` `gradnetz_weit`, else every
/// 10°) where they are at least 2° high; written 10 pixels left of and above
/// their point.
std::vector<tgrid_label> equator_labels(const tprojection& projection, tkoordinatendichte ra,
                                        tkoordinatendichte dk);

}  // namespace sdro
