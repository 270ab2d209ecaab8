// The table of solar eclipses as comma-separated text: one row per eclipse
// with its global course and, for a place, its local circumstances; instants
// in ISO 8601 UT to 0.1 s, cells empty where an eclipse has no such event.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "events/solar_eclipse.h"

namespace sdro {

/// The header of the global columns, and of the local ones added for a place
/// (without line end).
inline constexpr std::string_view kSolarEclipseHeader =
    "date_ut,type,first_contact_earth_ut,last_contact_earth_ut,central_phase_begin_ut,central_phase_end_ut,"
    "max_duration_ut,max_duration_lon_east_deg,max_duration_lat_deg,max_duration_s";
inline constexpr std::string_view kSolarEclipseLocalHeader =
    "local_type,c1_ut,c2_ut,max_ut,c3_ut,c4_ut,magnitude,obscuration,p1_deg,p2_deg,p3_deg,p4_deg,v1_deg,v2_deg,"
    "v3_deg,v4_deg,sun_alt_c1_deg,sun_alt_c2_deg,sun_alt_c3_deg,sun_alt_c4_deg";

/// "partial", "annular", "total", "noncentral_annular", "noncentral_total"
/// ("none" for type 0).
std::string_view solar_eclipse_type_name(int type);
/// "none", "partial", "annular", "total".
std::string_view local_eclipse_type_name(int type);

/// "all", "visible", "central", "total" → the filter; nothing otherwise.
std::optional<int> solar_eclipse_filter(std::string_view name);

/// The eclipses whose greatest eclipse falls in [from_mjd, to_mjd) (UT),
/// passing the options' filter, at the place of `z`.
tsolar_eclipse_list solar_eclipses_for_table(const tsolar_eclipse_options& options, const tzeitort& z,
                                             double from_mjd, double to_mjd);

/// Writes the header and one row per eclipse; with `with_place` the local columns too.
void write_solar_eclipse_table(std::ostream& out, const tsolar_eclipse_list& list, bool with_place);

}  // namespace sdro
