// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/eclipse_mode.h"

#include "astro/calendar.h"
#include "astro/language.h"
#include "cli/option_text.h"
#include "cli/start_options.h"
#include "events/solar_eclipse_table.h"
#include "places/date_entry.h"

namespace sdro {
namespace {

/// The longest interval of one table, in days (about 1000 years).
constexpr double kMaxDays = 366000.0;

}  // namespace

// Checks the options in a fixed order and stops at the first problem, writing its message to
// `error`. `r` is returned in every case, so callers must test `error`, not the interval: a
// reversed or over-long interval still comes back filled.
teclipse_request eclipse_request(const tcommand_line& cl, std::string& error) {
  teclipse_request r;
  const auto needs = [&error](const char* what) {
    error = std::string(tr("--eclipses: die Option ", "--eclipses: the option ")) + what +
            std::string(tr(" fehlt", " is missing"));
  };
  // The comma expression stores the message and returns the still-zero request.
  if (!cl.from) return needs("--from DATE"), r;
  if (!cl.to) return needs("--to DATE"), r;
  // Only the locally visible filter needs --place; the other filters run without one.
  if (cl.eclipse_filter == filter_lokal_sichtbar && !cl.place) return needs("--place LAT,LON[,HEIGHT]"), r;
  for (const auto* date : {&*cl.from, &*cl.to}) {
    if (!julian_date_in_range(date->jd_ut())) {
      error = bad_value(date == &*cl.from ? "--from" : "--to", date->text,
                        tr("das Datum liegt außerhalb von -4712-01-06 bis 9999-12-31",
                           "the date lies outside -4712-01-06 to 9999-12-31"));
      return r;
    }
  }
  r.from_mjd = mjd_from_jd(cl.from->jd_ut());
  // A --to without a time of day is moved one day later, so --from and --to on the same date
  // without times give a one-day interval instead of an empty one.
  r.to_mjd = mjd_from_jd(cl.to->jd_ut()) + (cl.to->has_time ? 0.0 : 1.0);
  if (r.to_mjd < r.from_mjd) {
    error = "--to " + echoed(cl.to->text) + std::string(tr(" liegt vor --from ", " lies before --from ")) +
            echoed(cl.from->text);
  } else if (r.to_mjd - r.from_mjd > kMaxDays) {
    error = "--from " + echoed(cl.from->text) + " --to " + echoed(cl.to->text) +
            std::string(tr(": die Tabelle fasst höchstens 1000 Jahre", ": the table holds at most 1000 years"));
  }
  return r;
}

int run_eclipses(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  std::string bad;
  const teclipse_request r = eclipse_request(cl, bad);
  if (!bad.empty()) {
    err << "sdro: " << bad << '\n';
    return kExitBadUsage;
  }
  theadless_engine headless(&err);
  if (const std::string failed = headless.start(cl, true); !failed.empty()) {
    err << "sdro: " << failed << '\n';
    return kExitFailed;
  }
  const tconfig_members& k = headless.engine().config();
  // This is a copy: --place overrides only latitude, west longitude and height, and only for this
  // table.
  tzeitort z = headless.engine().zeitort();
  if (cl.place) {
    z.latitude = cl.place->latitude;
    z.longitude = cl.place->west_longitude;
    z.height = cl.place->height;
  }
  tsolar_eclipse_options options;
  options.selection = k.theorie;
  options.apparent_sidereal_time = k.uselast;
  options.filter = cl.eclipse_filter.value_or(filter_alle);
  options.local_circumstances = cl.place.has_value();
  write_solar_eclipse_table(out, solar_eclipses_for_table(options, z, r.from_mjd, r.to_mjd), cl.place.has_value());
  // Success depends on the stream staying good through the whole write.
  return out.good() ? kExitOk : kExitFailed;
}

}  // namespace sdro
