// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/riseset_mode.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "engine/engine.h"
#include "cli/option_text.h"
#include "cli/start_options.h"
#include "astro/calendar.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "places/date_entry.h"

namespace sdro {
namespace {

/// The longest table (days), about 270 years.
constexpr long kMaxDays = 100000;

}  // namespace

triseset_arguments riseset_arguments(const tcommand_line& cl) {
  triseset_arguments a;
  // The lambda stores the message in `a` and returns a copy of it, so each missing-option check
  // ends the function with an empty request. The checks run in the order --from, --to, --place, so
  // only the first missing option is reported.
  const auto needs = [&a](const char* what) {
    a.error = std::string(tr("--riseset: die Option ", "--riseset: the option ")) + what +
              std::string(tr(" fehlt", " is missing"));
    return a;
  };
  if (!cl.from) return needs("--from YYYY-MM-DD");
  if (!cl.to) return needs("--to YYYY-MM-DD");
  if (!cl.place) return needs("--place LAT,LON[,HEIGHT]");
  // Both dates pass through the same two checks, --from before --to, and the loop stops at the
  // first bad one. The pointer into each optional avoids copying the parsed date.
  for (const auto& [flag, date] : {std::pair{"--from", &*cl.from}, std::pair{"--to", &*cl.to}}) {
    if (date->has_time) {
      a.error = bad_value(flag, date->text,
                          tr("erwartet ein Datum YYYY-MM-DD ohne Uhrzeit (die Tabelle gilt ganzen Tagen)",
                             "expected a date YYYY-MM-DD without a time of day (the table is of whole days)"));
      return a;
    }
    // The range is tested at noon of the given day, so a date is refused only when that instant of
    // the day falls outside what julian_date_in_range accepts.
    if (!julian_date_in_range(calendar_to_jd(date->day, date->month, date->year, 12.0))) {
      a.error = bad_value(flag, date->text,
                          tr("das Datum liegt außerhalb der Tage -4712-01-06 bis 9999-12-31, die die Tabelle fasst",
                             "the date lies outside the days -4712-01-06 to 9999-12-31 the table covers"));
      return a;
    }
  }
  // Both Julian dates are taken at hour 0, so their difference is a whole number of days, and
  // lround absorbs floating error. For example, --from 2024-01-01 --to 2024-01-31 gives 30, and
  // the same date twice gives 0, which is accepted.
  const long days = std::lround(calendar_to_jd(cl.to->day, cl.to->month, cl.to->year, 0) -
                                calendar_to_jd(cl.from->day, cl.from->month, cl.from->year, 0));
  if (days < 0) {
    a.error = "--to " + echoed(cl.to->text) + std::string(tr(" liegt vor --from ", " lies before --from ")) +
              echoed(cl.from->text);
    return a;
  }
  // A span of exactly kMaxDays is already refused, so the longest accepted span is 99999 days.
  if (days >= kMaxDays) {
    a.error = "--from " + echoed(cl.from->text) + " --to " + echoed(cl.to->text) +
              std::string(tr(": die Tabelle fasst höchstens 100000 Tage", ": the table holds at most 100000 days"));
    return a;
  }
  triseset_request q;
  q.subject = *cl.riseset;
  // Without --zone the request keeps the default zone of triseset_request.
  q.zone = cl.zone.value_or(q.zone);
  q.from_year = cl.from->year;
  q.from_month = cl.from->month;
  q.from_day = cl.from->day;
  q.to_year = cl.to->year;
  q.to_month = cl.to->month;
  q.to_day = cl.to->day;
  q.latitude = cl.place->latitude;
  q.longitude = cl.place->west_longitude;
  a.request = q;
  return a;
}

int run_riseset(const tcommand_line& cl, std::ostream& out) {
  // The arguments are checked before any engine is built, so bad values give kExitBadUsage without
  // a start-up, while a failed start gives kExitFailed.
  const triseset_arguments a = riseset_arguments(cl);
  if (!a.request) {
    std::cerr << "sdro: " << a.error << '\n';
    return kExitBadUsage;
  }
  tscripted_messages messages(&std::cerr);
  tengine engine(messages);
  // Passing true also loads --config, so the theory and reference altitudes read below come from
  // that configuration when one is given.
  if (const std::string failed = start_headless(engine, messages, cl, true); !failed.empty()) {
    std::cerr << "sdro: " << failed << '\n';
    return kExitFailed;
  }
  const tconfig_members& k = engine.config();
  write_riseset_table(out, *a.request, k.theorie, k.referenzhoehen);
  // The exit code also reflects the write itself: a stream that failed while the table was written
  // yields kExitFailed.
  return out.good() ? kExitOk : kExitFailed;
}

}  // namespace sdro
