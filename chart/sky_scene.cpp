// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/sky_scene.h"

#include "chart/surface/zeichenflaeche.h"

#include <utility>

#include "catalog/constellations.h"
#include "catalog/deep_sky.h"
#include "catalog/line_file.h"
#include "catalog/star_record.h"
#include "catalog/stars.h"

namespace sdro {
namespace {

/// The limiting magnitude of the Sun's altitude is "no limit" at 26.
constexpr double kNoSunLimit = 26.0;

// On the horizon chart the record's stored altitude and azimuth sine and cosine are used, and `ra`
// and `dec` are ignored. Every other chart projects `ra` and `dec`.
template <class Record>
tchart_place stored_or_projected(const tprojection& p, const Record& r, double ra, double dec) {
  if (p.kind() == tsky_chart::horizon) return p.place_from_horizontal(r.altitude, r.sin_azimuth, r.cos_azimuth);
  return p.place(ra, dec);
}

}  // namespace

// An `m_lim` of 26 or more counts as no Sun limit, the same as `sun_limit` being off.
bool tsky_scene::faint_light_visible() const {
  return chart() == tsky_chart::zoom || !sun_limit || m_lim >= kNoSunLimit;
}

// Magnitudes are in hundredths while `m_lim` is in magnitudes, hence the factor 100. For example,
// with `m_lim` 4.5 a star of 520 is rejected even when it is under `grenzgroessesterne`.
bool tsky_scene::star_bright_enough(int magnitude) const {
  return magnitude <= k().grenzgroessesterne && (!sun_limit || magnitude <= m_lim * 100.0);
}

bool tsky_scene::nebula_bright_enough(int magnitude) const {
  return magnitude <= k().grenzgroessenebel && (!sun_limit || magnitude <= m_lim * 100.0);
}

tchart_place tsky_scene::place_of(const tsternrecord& s) const {
  return stored_or_projected(projection, s, s.ra_apparent, s.dec_apparent);
}

tchart_place tsky_scene::place_of(const tnebelrecord& o) const {
  return stored_or_projected(projection, o, o.ra_date, o.dec_date);
}

tchart_place tsky_scene::line_place(std::size_t number) const {
  // The horizon chart takes the point through the non-const `line_point_horizontal` of the
  // catalogue. Other charts project the point's place of date.
  if (projection.kind() == tsky_chart::horizon) {
    const tline_point& p = stars->line_point_horizontal(number);
    return projection.place_from_horizontal(p.altitude, p.sin_azimuth, p.cos_azimuth);
  }
  // `std::as_const` selects the const `line_point` overload.
  const tline_point& p = std::as_const(*stars).line_point(number);
  return projection.place(p.ra_date, p.dec_date);
}

tchart_place tsky_scene::place_of(const tconstellation_label& l) const { return projection.place(l.ra_date, l.dec_date); }

// `schrift` is a precondition: it must be a valid index into `schriften`, since it is only cast to
// size_t.
tfont_spec chart_font(const tconfig_members& k, int schrift) {
  const tfont& f = k.schriften[static_cast<std::size_t>(schrift)];
  return tfont_spec::from_block(f.name, f.groesse, f.hoehe, f.stil);
}

tcolour chart_font_colour(const tconfig_members& k, int schrift) {
  // The stored `farbe` value is reinterpreted as a 32-bit colour value.
  return tcolour::from_value(static_cast<std::uint32_t>(k.schriften[static_cast<std::size_t>(schrift)].farbe));
}

void select_label_font(Zeichenflaeche& surface, const tconfig_members& k, int schrift) {
  surface.set_font(chart_font(k, schrift));
  surface.set_text_colour(chart_font_colour(k, schrift));
  surface.set_background_mode(tbackground_mode::transparent);
  surface.set_text_align(thalign::left, tvalign::top);
}

}  // namespace sdro
