// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/eclipse_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/instant.h"
#include "astro/language.h"
#include "astro/names.h"
#include "astro/sexagesimal.h"
#include "astro/text_format.h"
#include "chart/sky_scene.h"
#include "chart/surface/rnd.h"
#include "chart/surface/zeichenflaeche.h"
#include "events/eclipse_shadow_outline.h"
#include "events/solar_eclipse_text.h"

namespace sdro {
namespace {

constexpr int kTextTop = 300;       // the text block's first line on a small map
constexpr int kTextGap = 40;        // at least this far below the map (the zone offsets)
constexpr int kLineHeight = 20;
constexpr std::array<int, 3> kHitBoxes = {3, 6, 12};

bool central(const tfinsternisergebnis& r) { return r.type >= eclipse_annular; }

tmap_xy central_xy(const tfinsternisergebnis& r) { return map_xy({r.latitude, -r.longitude}); }

/// The record at the zone of `z` for a moment (UT).
tzeitort local_at(const tzeitort& z, double mjd) {
  tzeitort c = z;
  c.mjd = mjd;
  civil_from_instant(c);
  return c;
}

std::string clock_text(double hours, bool seconds) {
  const std::string packed = format_fixed(2, 4, decimal_to_packed(hours));
  return seconds ? format_clock(packed) : format_clock_minutes(packed);
}

std::string decimals(double x, int d) { return point_to_comma(format_fixed_trimmed(d, x)); }

void polyline_on_map(Zeichenflaeche& s, const std::vector<tmap_xy>& line, double k) {
  std::vector<tpixel_point> pts;
  for (const tmap_xy& p : line) pts.push_back({rnd(p.x * k), rnd(p.y * k)});
  if (pts.size() < 2) return;
  pts.push_back(pts.back());
  s.polyline(pts);
}

/// Pieces of a shadow's edge in map degrees, cut where they cross the 180° meridian.
std::vector<std::vector<tmap_xy>> edge_on_map(const std::vector<std::vector<tshadow_edge_point>>& pieces) {
  std::vector<std::vector<tmap_xy>> out;
  for (const auto& piece : pieces) {
    std::vector<tmap_xy> line;
    for (const tshadow_edge_point& p : piece) {
      const tmap_xy q = map_xy({p.latitude, p.east_longitude});
      if (!line.empty() && std::abs(q.x - line.back().x) > 180.0) {
        out.push_back(std::move(line));
        line.clear();
      }
      line.push_back(q);
    }
    out.push_back(std::move(line));
  }
  return out;
}

void draw_shadow(Zeichenflaeche& s, const tsolar_eclipse& e, const tzeitort& z, double k) {
  // The test is written negated so that a contact time that is not a number also fails it and no
  // shadow is drawn; between first and last contact the penumbra's edge is drawn as open yellow
  // lines.
  const double mjd = z.mjd;
  if (!(mjd >= e.first_contact_mjd && mjd <= e.last_contact_mjd)) return;
  const tshadow_outline outline = eclipse_shadow_outline(e.fits, mjd);
  tstate_guard guard(s);
  s.set_pen(tpen::solid(tcolour::rgb(255, 255, 98)));
  for (const auto& line : edge_on_map(outline.penumbra)) polyline_on_map(s, line, k);
  // The umbra is a few pixels across: black with a white rim, so it stands
  // out on the central line it lies on.
  s.set_pen(tpen::solid(farbe::weiss));
  s.set_brush(tbrush::solid(farbe::schwarz));
  for (const auto& line : edge_on_map(outline.umbra)) {
    std::vector<tpixel_point> pts;
    for (const tmap_xy& p : line) pts.push_back({rnd(p.x * k), rnd(p.y * k)});
    // Umbra pieces become filled polygons and need more than two points; the open lines of
    // edge_on_map skip this check because polyline_on_map drops lines of fewer than two points.
    if (pts.size() > 2) s.polygon(pts);
  }
}

/// One event line: caption, local date and time, and for a central moment its place.
void event_line(Zeichenflaeche& s, int y, std::string_view caption, const tzeitort& z, double mjd,
                const tfinsternisergebnis* place) {
  // Columns are fixed pixels: date right-aligned at 400, time at 480, then the place's values
  // right-aligned at 520 and 590 with their hemisphere words left-aligned just after, at 525 and
  // 595.
  const tzeitort local = local_at(z, mjd);
  s.set_text_align(thalign::left, tvalign::top);
  s.text_out(5, y, caption);
  s.set_text_align(thalign::right, tvalign::top);
  s.text_out(400, y, format_date(local.day, local.month, local.year));
  s.text_out(480, y, clock_text(local.local_time, false));
  if (!place) return;
  // The track holds longitude west positive, so −13.2 is printed as "13,2°" followed by the word
  // for east.
  s.text_out(520, y, decimals(std::abs(place->longitude), 1) + "°");
  s.text_out(590, y, decimals(std::abs(place->latitude), 1) + "°");
  s.set_text_align(thalign::left, tvalign::top);
  s.text_out(525, y, place->longitude >= 0.0 ? "West" : tr("Ost", "East"));
  s.text_out(595, y, place->latitude >= 0.0 ? tr("Nord", "North") : tr("Süd", "South"));
}

/// The global events of the eclipse, from `top`.
void draw_global_events(Zeichenflaeche& s, const tsolar_eclipse& e, const tzeitort& z, int top) {
  // The two searches, one forward and one over reversed iterators, give the first and last central
  // moments; both are dereferenced below only when is_central holds.
  const auto& track = e.track;
  const auto first_central = std::find_if(track.begin(), track.end(), central);
  const auto last_central = std::find_if(track.rbegin(), track.rend(), central);
  const bool is_central = first_central != track.end();
  // A central max_duration record is used as it is; otherwise the track record at
  // max_duration_index is used, where an index below 0 counts as 0.
  const tfinsternisergebnis& maximum =
      e.max_duration.type >= eclipse_annular ? e.max_duration : track[static_cast<std::size_t>(std::max(0, e.max_duration_index))];
  const int type = is_central ? maximum.type : e.type;

  const tzeitort first = local_at(z, track.front().mjd);
  s.set_text_align(thalign::left, tvalign::top);
  s.text_out(5, top, format_date(first.day, first.month, first.year));
  s.text_out(140, top, std::string(tr("Finsternistyp: ", "Type: ")) + eclipse_type_name(type));
  if (is_central) {
    s.text_out(330, top, std::string(tr("Maximaldauer: ", "Maximal Duration: ")) + decimals(maximum.duration, 1) + " min");
  }
  // Contact times that are not finite fall back to the first and last track moments.
  const double begin = std::isfinite(e.first_contact_mjd) ? e.first_contact_mjd : track.front().mjd;
  const double end = std::isfinite(e.last_contact_mjd) ? e.last_contact_mjd : track.back().mjd;
  event_line(s, top + kLineHeight, tr("Beginn der Finsternis: ", "Beginning of the Eclipse: "), z, begin, nullptr);
  if (is_central) {
    event_line(s, top + 2 * kLineHeight, tr("Anfang der zentralen Finsternis: ", "Beginning of central Eclipse: "), z,
               first_central->mjd, &*first_central);
    event_line(s, top + 3 * kLineHeight, tr("Mitte der Finsternis", "Middle of the eclipse"), z, maximum.mjd, &maximum);
    event_line(s, top + 4 * kLineHeight, tr("Ende der zentralen Finsternis: ", "End of central Eclipse: "), z,
               last_central->mjd, &*last_central);
  }
  // A central eclipse fills six lines (top to top + 5·20), a non-central one three; the local
  // block is placed six lines down to clear either case.
  event_line(s, top + (is_central ? 5 : 2) * kLineHeight, tr("Ende der Finsternis: ", "End of Eclipse: "), z, end,
             nullptr);
}

/// The local circumstances block, from `top`.
void draw_local_circumstances(Zeichenflaeche& s, const LocalEclipse& l, const tzeitort& z, int top) {
  // The headline is always written; the maximum, the three column heads (second line) and the rows
  // (from the third line on) appear only when the block is visible.
  const tlocal_block block = local_circumstances_block(l, z);
  s.set_text_align(thalign::left, tvalign::top);
  s.text_out(5, top, block.headline);
  if (!block.visible) return;
  s.text_out(420, top, block.maximum);
  static constexpr std::array<int, 3> kColumns = {300, 350, 400};
  for (std::size_t i = 0; i < kColumns.size(); ++i) s.text_out(kColumns[i], top + kLineHeight, block.column_heads[i]);
  int y = top + 2 * kLineHeight;
  for (const tlocal_block_row& row : block.rows) {
    s.text_out(5, y, row.label);
    s.text_out(100, y, row.date);
    s.text_out(200, y, row.time);
    s.text_out(kColumns[0], y, row.p);
    s.text_out(kColumns[1], y, row.v);
    s.text_out(kColumns[2], y, row.altitude);
    y += kLineHeight;
  }
}

}  // namespace

std::string eclipse_type_name(int type) {
  static constexpr std::array<std::array<std::string_view, 2>, 6> kNames = {{
      {"----", "----"},
      {"partiell", "partial"},
      {"ringförmig (nicht zentral)", "annular, not central)"},
      {"total (nicht zentral)", "total (not central)"},
      {"ringförmig", "annular"},
      {"total", "total"},
  }};
  // Types outside 0..5 are clamped, so −1 reads "----" and 7 reads "total"; tr then picks the
  // German or the English name.
  const auto& n = kNames[static_cast<std::size_t>(std::clamp(type, 0, 5))];
  return std::string(tr(n[0], n[1]));
}

// A line is closed either where a non-central moment interrupts the run or where x jumps by more
// than half the map's width. Example: types 4, 4, 1, 5 give two lines, of two points and one
// point.
std::vector<std::vector<tmap_xy>> central_line(const std::vector<tfinsternisergebnis>& track) {
  std::vector<std::vector<tmap_xy>> lines;
  std::vector<tmap_xy> line;
  bool previous_central = false;
  for (const tfinsternisergebnis& r : track) {
    if (!central(r)) {
      previous_central = false;
      continue;
    }
    const tmap_xy p = central_xy(r);
    const bool wraps = !line.empty() && std::abs(p.x - line.back().x) > 180.0;
    if (!line.empty() && (wraps || !previous_central)) {
      lines.push_back(std::move(line));
      line.clear();
    }
    line.push_back(p);
    previous_central = true;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Each box size is tried over the whole track before the next, larger one, so nearness wins over
// track order. Example: a point 4 pixels off early in the track and one 1 pixel off later give the
// later one, found inside the 3-pixel box.
int central_line_hit(const std::vector<tfinsternisergebnis>& track, double k, int x, int y) {
  for (const int half : kHitBoxes) {
    for (std::size_t i = 0; i < track.size(); ++i) {
      if (!central(track[i])) continue;
      const tmap_xy p = central_xy(track[i]);
      if (std::abs(rnd(p.x * k) - x) < half && std::abs(rnd(p.y * k) - y) < half) return static_cast<int>(i);
    }
  }
  return -1;
}

tcentral_point_text central_point_text(const tfinsternisergebnis& r, const tzeitort& z) {
  tcentral_point_text t;
  // Unlike event_line, latitude and longitude keep their signs here, longitude still west
  // positive.
  t.latitude = decimals(r.latitude, 1) + "°";
  t.longitude = decimals(r.longitude, 1) + "°";
  // The German text appends " Uhr"; the English translation appends nothing.
  t.time = clock_text(local_at(z, r.mjd).local_time, false) + std::string(tr(" Uhr", ""));
  t.zone = format_fixed(2, 0, z.zone);  // three places
  // Additional minutes are appended as "+30min" only when not zero.
  if (z.additional_minutes != 0) t.zone += "+" + std::to_string(z.additional_minutes) + "min";
  t.zone += " " + std::string(time_zone_name(z.zone));
  t.duration = decimals(r.duration, 1) + " min";
  return t;
}

void draw_eclipse_map(Zeichenflaeche& s, const tearth_map_scene& scene, const QImage& base,
                      const teclipse_map_content& content) {
  draw_earth_background(s, scene, base, false);
  draw_subpoints(s, scene);
  const tsolar_eclipse* e = content.eclipse;
  // Without an eclipse, or with an empty track, only the background and the subpoints are drawn;
  // everything below reads track.front() and track.back(), so the empty track must stop here.
  if (!e || e->track.empty()) return;
  const double k = scene.scale();
  const tzeitort& z = scene.k->zeitort;
  // The shadow is drawn before the central line so that the line stays on top.
  draw_shadow(s, *e, z, k);
  {
    tstate_guard guard(s);
    const bool total = std::any_of(e->track.begin(), e->track.end(),
                                   [](const tfinsternisergebnis& r) { return r.type == eclipse_total; });
    // Any single total moment makes the whole line dark red; otherwise it is yellow. The night
    // tools replace these with bright red and grey.
    tcolour colour = total ? tcolour::rgb(128, 0, 0) : tcolour::rgb(255, 255, 98);
    if (scene.tools->night) colour = total ? tcolour::rgb(255, 0, 0) : tcolour::rgb(128, 128, 128);
    s.set_pen(tpen::solid(colour, 3));
    for (const auto& line : central_line(e->track)) polyline_on_map(s, line, k);
  }
  // The texts go below the map (and its zone offsets) however large it is.
  const int top = std::max(kTextTop, rnd(180.0 * k) + kTextGap);
  tstate_guard guard(s);
  select_label_font(s, *scene.k, font_earth_map);
  draw_global_events(s, *e, z, top);
  // The local block is drawn only when local circumstances are given.
  if (content.local) draw_local_circumstances(s, *content.local, z, top + 6 * kLineHeight);
}

}  // namespace sdro
