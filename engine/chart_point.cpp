// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/chart_point.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "catalog/zone_catalogue.h"
#include "engine/components/sky_chart_component.h"
#include "engine/engine.h"

namespace sdro {
namespace {

/// Search boxes of the hit test, from the widest to the point itself.
constexpr int kBoxes[] = {8, 4, 0};

// The box is a square with inclusive edges, so half-width 0 matches the exact pixel only.
bool inside_box(const tsaoobjekt& s, int x, int y, int half_width) {
  return std::abs(s.x - x) <= half_width && std::abs(s.y - y) <= half_width;
}

/// Written entries belong to the same star when they sit at its place.
template <class Entry>
bool same_place(const Entry& e, const tsaoobjekt& s) {
  // Places are compared for exact equality, not within a tolerance.
  return e.ra == s.ra && e.dec == s.dec;
}

/// Removes the entries at the star's place; false when there were none.
template <class Entry>
bool remove_at(std::vector<Entry>& entries, const tsaoobjekt& s) {
  // Every entry at the place is removed, not only the first.
  const auto gone = std::remove_if(entries.begin(), entries.end(), [&s](const Entry& e) { return same_place(e, s); });
  if (gone == entries.end()) return false;
  entries.erase(gone, entries.end());
  return true;
}

std::string trimmed(std::string_view s) {
  // Only spaces are trimmed, at both ends; a designation of spaces only gives an empty string.
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::optional<tsky_point> sky_point_at(const tengine& engine, int x, int y) {
  const tsky_chart_component* chart = sky_chart(engine);
  if (!chart) return std::nullopt;
  const std::optional<tprojection> projection = chart->projection(engine);
  if (!projection) return std::nullopt;
  return projection->sky_at(x, y);
}

bool set_telrad_marker_at(tengine& engine, int x, int y) {
  tsky_chart_component* chart = sky_chart(engine);
  const std::optional<tsky_point> sky = sky_point_at(engine, x, y);
  if (!chart || !sky) {
    engine.messages().beep(tbeep::warning);
    return false;
  }
  chart->marker() = ttelrad_marker{sky->ra, sky->dec};
  engine.flags().bildneu = true;
  return true;
}

// With star 0 five pixels from the point and star 1 two pixels away, box 8 holds both and keeps 1,
// box 4 keeps 1, box 0 holds none, so 1 is returned.
int zone_star_at(const TSAOList& stars, int x, int y) {
  int found = -1;
  for (const int half_width : kBoxes) {
    int in_box = -1;
    for (std::size_t i = 0; i < stars.count(); ++i) {
      if (inside_box(stars[i], x, y, half_width)) in_box = static_cast<int>(i);
    }
    if (in_box < 0) break;  // a smaller box holds none either
    found = in_box;
  }
  return found;
}

bool write_at(tengine& engine, int x, int y, twritten_kind kind) {
  tsky_chart_component* chart = sky_chart(engine);
  // Without a chart or with the zone catalogue not in use there is no list to search, and the
  // request ends in the beep below.
  const TSAOList* zone = chart && chart->zone_catalogue_in_use() ? tsky_chart_component::zone_stars(engine) : nullptr;
  const int hit = zone ? zone_star_at(*zone, x, y) : -1;
  if (hit < 0) {
    engine.messages().beep(tbeep::warning);
    return false;
  }
  const tsaoobjekt& star = (*zone)[static_cast<std::size_t>(hit)];
  twritten_labels& written = chart->written_labels();
  // Each call toggles: a written entry at the star's place is removed, otherwise a new one is
  // added.
  if (kind == twritten_kind::magnitude) {
    if (!remove_at(written.magnitudes, star)) {
      // The magnitude is stored ten times larger, so 6.5 becomes 65.
      written.magnitudes.push_back({star.ra, star.dec, static_cast<float>(star.magnitude) * 10.0f});
    }
  } else if (!remove_at(written.names, star)) {
    written.names.push_back({star.ra, star.dec, trimmed(star.designation)});
  }
  engine.flags().bildneu = true;
  return true;
}

}  // namespace sdro
