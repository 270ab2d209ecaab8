// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/bodies/track_marks.h"

#include <algorithm>
#include <cmath>

#include "astro/constants.h"
#include "astro/precession.h"
#include "astro/vector.h"
#include "astro/zeitort.h"
#include "chart/bodies/body_style.h"
#include "chart/object_labels.h"
#include "chart/projection.h"
#include "chart/sky_scene.h"
#include "chart/surface/zeichenflaeche.h"

namespace sdro {
namespace {

constexpr int kLabelDx = 7;

/// The largest stretch of the horizon chart, pixels on the chart per pixel
/// of its radial scale: along the horizon, where a circle of zenith distance
/// 90° is drawn with radius R, π/2 times its true size on the radial scale.
/// The small widening by refraction just above the horizon is included.
constexpr double kHorizonLargestStretch = kPi / 2.0 * 1.02;

void unit_vector(double ra, double dec, double (&v)[3]) {
  const double a = ra * kDegToRad, d = dec * kDegToRad;
  v[0] = std::cos(d) * std::cos(a);
  v[1] = std::cos(d) * std::sin(a);
  v[2] = std::sin(d);
}

/// Whether two unit vectors lie closer than the chord `chord`.
bool closer_than(const double (&a)[3], const double (&b)[3], double chord) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return dx * dx + dy * dy + dz * dz < chord * chord;
}

/// Brings track places to the equinox of the chart's year, keeping the
/// matrix while the pair of years does not change. A point stores the year
/// whose equinox its place refers to, and the points of the chart's own year
/// are drawn as stored; those of other years are brought to the same
/// equinox, so that every point of a track stays where it is while the
/// chart's instant moves within a year.
class tprecession_cache {
 public:
  explicit tprecession_cache(std::int32_t chart_year) : chart_year_(chart_year) {}
  void place_of(const tplanetenbahnsatz& p, double& ra, double& dec) {
    ra = p.ra;
    dec = p.dec;
    if (p.year == chart_year_) return;
    if (!year_ || *year_ != p.year) {
      matrix_ = precession_matrix_equatorial(centuries_of(chart_year_), centuries_of(p.year));
      year_ = p.year;
    }
    const tspherical s = cartesian_to_polar(transformed(matrix_, polar_to_cartesian(ra, dec, 1.0)));
    ra = s.l;
    dec = s.b;
  }

 private:
  /// The equinox of a year: its Julian centuries from J2000.0.
  static double centuries_of(std::int32_t year) { return (year - 2000) / 100.0; }
  std::int32_t chart_year_;
  std::optional<std::int32_t> year_;
  tdrehmatrix matrix_;
};

std::optional<tpixel_point> track_pixel(const tsky_scene& scene, double ra, double dec) {
  const tprojection& p = scene.projection;
  if (p.kind() == tsky_chart::overview) return p.overview_pixel(ra, dec);
  const tchart_place place = p.place(ra, dec);
  if (p.kind() != tsky_chart::zoom && !p.shows(place)) return std::nullopt;
  return p.pixel(place);
}

}  // namespace

double track_merge_distance(const tprojection& projection) {
  if (projection.kind() != tsky_chart::horizon) return 0.0;
  const double pixels_per_degree = projection.viewport().R / projection.rim() * kHorizonLargestStretch;
  return pixels_per_degree > 0.0 ? 1.0 / pixels_per_degree : 0.0;
}

ttrack_mark_rules track_mark_rules(const tsky_scene& scene, const tzeitort& z, bool pluto_shown) {
  return {pluto_shown, scene.k().bahndatei, zone_offset(z), track_merge_distance(scene.projection)};
}

void ttrack_marks::clear() {
  marks_.clear();
  last_.clear();
  next_ = 0;
  started_ = false;
  instant_ = -1;
  previous_jd_ = 0.0;
  ++generation_;
}

void ttrack_marks::restart(const ttrack_list& track, const ttrack_mark_rules& rules) {
  clear();
  rules_ = rules;
  track_revision_ = track.revision();
  started_ = true;
}

void ttrack_marks::update(const ttrack_list& track, const ttrack_mark_rules& rules) {
  if (!started_ || !(rules == rules_) || track.revision() != track_revision_ || track.count() < next_) {
    restart(track, rules);
  }
  for (; next_ < track.count(); ++next_) mark(*track.object(next_), next_);
}

void ttrack_marks::mark(const tplanetenbahnsatz& p, std::size_t index) {
  const std::string_view name = trimmed_right(p.name);
  if (!rules_.pluto_shown && name == "Pluto") return;
  if (instant_ < 0 || p.jd != previous_jd_) ++instant_;
  previous_jd_ = p.jd;

  ttrack_mark m;
  m.point = index;
  m.colour_index = track_colour_index(name);
  const int interval = std::max(1, rules_.labels.intervall);
  m.labelled = instant_ % interval == 0;
  if (rules_.merge_distance > 0.0) {
    // A chord of the unit sphere this long spans the merge distance.
    const double chord = 2.0 * std::sin(rules_.merge_distance * kDegToRad / 2.0);
    double v[3];
    unit_vector(p.ra, p.dec, v);
    tlast& last = last_[std::string(name)];
    m.dot = !last.has_dot || !closer_than(v, last.dot, chord);
    if (m.dot) {
      std::copy(std::begin(v), std::end(v), last.dot);
      last.has_dot = true;
    }
    if (m.labelled) {
      m.labelled = !last.has_label || !closer_than(v, last.label, chord);
      if (m.labelled) {
        std::copy(std::begin(v), std::end(v), last.label);
        last.has_label = true;
      }
    }
  }
  if (!m.dot && !m.labelled) return;
  if (m.labelled) m.label = track_label(p.name, instant_ == 0, rules_.labels, p.jd, rules_.zone_offset);
  marks_.push_back(std::move(m));
}

void draw_track_marks(Zeichenflaeche& s, const tsky_scene& scene, const ttrack_list& track,
                      std::span<const ttrack_mark> marks, const tzeitort& z, tlabel_spacing& labels,
                      std::vector<tpixel_rect>* touched) {
  if (marks.empty()) return;
  tstate_guard guard(s);
  select_object_label_font(s, scene.k());
  tprecession_cache precession(z.year);
  const int line = touched ? s.font_metrics().height() : 0;
  for (const ttrack_mark& m : marks) {
    const tplanetenbahnsatz& p = *track.object(m.point);
    double ra = 0.0, dec = 0.0;
    precession.place_of(p, ra, dec);
    const auto px = track_pixel(scene, ra, dec);
    if (!px) continue;
    if (m.dot) {
      s.fill_rect(px->x - 1, px->y - 1, px->x + 1, px->y + 1, tbrush::solid(scene.t().colour(m.colour_index)));
      if (touched) touched->push_back({px->x - 1, px->y - 1, px->x + 1, px->y + 1});
    }
    if (m.labelled) {
      const int x = px->x + kLabelDx;  // the baseline through the point
      const tpixel_extent e = s.text_extent(m.label);
      if (!labels.take({x, px->y - e.cy, x + e.cx, px->y + 2})) continue;
      s.text_out(x, px->y, m.label);
      if (touched) {
        // Left on the baseline; a line high above and below it, and a line
        // wide either side for overhanging slanted faces.
        touched->push_back({x - line, px->y - 2 * line, x + e.cx + line, px->y + 2 * line});
      }
    }
  }
}

}  // namespace sdro
