// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/conjunctions_mode.h"

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "astro/bodies.h"
#include "astro/constants.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "cli/catalogue_ephemeris.h"
#include "cli/option_text.h"
#include "cli/small_body_ephemeris.h"
#include "cli/start_options.h"
#include "ephem/ephemeris_row.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"
#include "events/conjunction_bodies.h"
#include "events/conjunction_search.h"
#include "events/conjunction_text.h"

namespace sdro {
namespace {

// Prefixes every message of this mode with the option as the user wrote it, quoted by `echoed`.
std::string flag_text(const tcommand_line& cl) { return "--conjunctions " + echoed(cl.conjunctions); }

/// Looks the bodies up where the program keeps them: the ten bodies by name,
/// then (catalogues and element files loaded once, on demand) a star of the
/// star file for the first body, an asteroid or comet for either.
class tbody_finder {
 public:
  // The finder holds the theory selection for the whole run, so both bodies are computed with the
  // same planetary and lunar theories.
  tbody_finder(const tcommand_line& cl, const ttheoriewahl& selection) : cl_(cl), selection_(selection) {}

  /// The body, or a message in `bad` with the exit code in `code`.
  std::optional<tconjunction_body> find(const std::string& name, bool star_allowed, double jd, std::string& bad,
                                        int& code) {
    // The ten bodies are matched before anything is loaded, so a pair like Mars,Jupiter never
    // starts the catalogues or reads element files.
    if (const int b = find_body_by_name(name); b >= 0) return solar_system_body(static_cast<tkoerper>(b), selection_);
    // Only reached for a name that is not one of the ten bodies; `start` loads the catalogues once
    // and reuses them for the second body.
    if (!start(bad, code)) return std::nullopt;
    if (star_allowed) {
      std::string why;
      switch (catalogue_->find(name, jd, why)) {
        case tcatalogue_ephemeris::tfound::object:
          // A catalogue object that has no star record is not taken here; it falls through to the
          // asteroid and comet lookup below.
          if (const tsternrecord* s = catalogue_->star_record()) {
            return star_body({catalogue_->object().name, s->ra_1950, s->dec_1950, s->pm_ra, s->pm_dec});
          }
          break;
        case tcatalogue_ephemeris::tfound::catalogue_failed:
          // A catalogue that fails to load is a run-time failure (exit 1), unlike an unknown name
          // (exit 2).
          bad = flag_text(cl_) + ": " + catalogues_failed();
          code = kExitFailed;
          return std::nullopt;
        case tcatalogue_ephemeris::tfound::nothing:
          break;
      }
    }
    // Reached for the second body, or for a first body the catalogue did not find; the found entry
    // is either an asteroid or a comet, and the flag picks which.
    if (const auto small = find_small_body(bodies_, name)) {
      return small->asteroid ? asteroid_body(*small->asteroid, selection_) : comet_body(*small->comet, selection_);
    }
    // The text differs by position because only the first body may be a star.
    bad = flag_text(cl_) + ": " + echoed(name) +
          std::string(star_allowed
                          ? tr(": unbekannter Körper; erwartet Sonne, Mond, einen Planeten (deutsche oder englische "
                               "Namen), einen Stern der Sterndatei (Regulus) oder einen Planetoiden oder Kometen der "
                               "Bahnelemente (Ceres, 1P/Halley; --elements lädt weitere)",
                               ": unknown body; expected Sun, Moon, a planet (English or German names), a star of "
                               "the star file (Regulus) or an asteroid or comet of the element files (Ceres, "
                               "1P/Halley; --elements loads more)")
                          : tr(": unbekannter Körper; erwartet Sonne, Mond, einen Planeten (deutsche oder englische "
                               "Namen) oder einen Planetoiden oder Kometen der Bahnelemente (Ceres, 1P/Halley; "
                               "--elements lädt weitere); ein Stern nur als erster Körper",
                               ": unknown body; expected Sun, Moon, a planet (English or German names) or an "
                               "asteroid or comet of the element files (Ceres, 1P/Halley; --elements loads more); "
                               "a star only as the first body"));
    code = kExitBadUsage;
    return std::nullopt;
  }

 private:
  bool start(std::string& bad, int& code) {
    // A catalogue that is already present means start-up has happened, so later lookups reuse the
    // loaded data.
    if (catalogue_) return true;
    catalogue_ = std::make_unique<tcatalogue_ephemeris>();
    if (const std::string failed = catalogue_->start(cl_); !failed.empty()) {
      bad = flag_text(cl_) + ": " + failed;
      code = kExitFailed;
      return false;
    }
    // Element files are read from the data directory together with those given with --elements; an
    // unreadable one is treated as a bad option (exit 2).
    if (const std::string unreadable = load_small_bodies(catalogue_->data_directory(), cl_.elements, bodies_);
        !unreadable.empty()) {
      bad = unreadable;
      code = kExitBadUsage;
      return false;
    }
    return true;
  }

  const tcommand_line& cl_;
  ttheoriewahl selection_;
  std::unique_ptr<tcatalogue_ephemeris> catalogue_;
  tsmall_bodies bodies_;
};

// Writes one row under the header written by run_conjunctions. The separation is printed unsigned,
// and its sign names the northern body: for example, −0.5 gives "0.5000" and the second body's
// name, while 0.0 counts as the first body.
std::string csv_line(const tconjunction_body& a, const tconjunction_body& b, const tconjunction_result& c) {
  std::string line = a.name + "," + b.name + "," + iso_second_from_jd(c.jd_ut) + ",";
  append_fixed(line, std::fabs(c.separation), 4);
  return line + "," + (c.separation >= 0.0 ? a.name : b.name);
}

}  // namespace

std::string iso_second_from_jd(double jd) {
  const double seconds = std::round((jd - 0.5) * kSecondsPerDay);
  const std::string ms = iso_from_jd(seconds / kSecondsPerDay + 0.5);
  return ms.substr(0, ms.rfind('.'));
}

int run_conjunctions(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  const std::size_t comma = cl.conjunctions.find(',');
  // Splits at the first comma; an empty name on either side, such as "Mars," or ",Mars", is
  // refused before anything is loaded.
  if (comma == std::string::npos || comma == 0 || comma + 1 == cl.conjunctions.size()) {
    err << "sdro: " << flag_text(cl) << tr(": erwartet BODY1,BODY2", ": expected BODY1,BODY2") << '\n';
    return kExitBadUsage;
  }
  // Both ends are required, and the message names the one that is missing, checking --from first.
  if (!cl.from || !cl.to) {
    err << "sdro: "
        << (cl.from ? tr("--conjunctions: die Option --to DATE fehlt", "--conjunctions: the option --to DATE is missing")
                    : tr("--conjunctions: die Option --from DATE fehlt",
                         "--conjunctions: the option --from DATE is missing"))
        << '\n';
    return kExitBadUsage;
  }
  tconjunction_request r;
  r.jd_from = cl.from->jd_ut();
  r.jd_to = cl.to->jd_ut();
  // Equal instants are allowed; only an end before the start is refused.
  if (r.jd_to < r.jd_from) {
    err << "sdro: --to " << echoed(cl.to->text) << tr(" liegt vor --from ", " lies before --from ")
        << echoed(cl.from->text) << '\n';
    return kExitBadUsage;
  }
  // Without --in, the search compares right ascension.
  r.coordinate = cl.in_longitude.value_or(false) ? tconjunction_coordinate::ecliptic_longitude
                                                  : tconjunction_coordinate::right_ascension;
  if (cl.place) r.place = tconjunction_place{cl.place->latitude, cl.place->west_longitude, double(cl.place->height)};

  const ttheoriewahl selection = startup_theory(identify_theory_libraries());
  tbody_finder finder(cl, selection);
  std::string bad;
  int code = kExitOk;
  // Both bodies are resolved at the start instant. The second is looked up only if the first was
  // found, so `bad` and `code` report the first failure.
  const auto first = finder.find(cl.conjunctions.substr(0, comma), true, r.jd_from, bad, code);
  const auto second = first ? finder.find(cl.conjunctions.substr(comma + 1), false, r.jd_from, bad, code)
                            : std::nullopt;
  if (!first || !second) {
    err << "sdro: " << bad << '\n';
    return code;
  }
  // Compared by the resolved names, not by the text as written.
  if (first->name == second->name) {
    err << "sdro: " << flag_text(cl) << ": "
        << tr("Es müssen zwei verschiedene Objekte ausgewählt werden!", "Please select two different Objects!")
        << '\n';
    return kExitBadUsage;
  }

  out << "body1,body2,ut_iso,separation_deg,north_body\n";
  // Each found conjunction becomes the new start of the search, so successive conjunctions are
  // listed in order until the search reports something other than `found`.
  for (;;) {
    const tconjunction_result c = find_conjunction(*first, *second, r);
    if (c.status == tconjunction_status::found) {
      out << csv_line(*first, *second, c) << '\n';
      r.jd_from = c.jd_ut;
      continue;
    }
    // Flushing before the stream check lets a write error on `out` turn a finished search into
    // exit 1.
    out.flush();
    if (c.status == tconjunction_status::none) return out ? kExitOk : kExitFailed;
    std::string why = conjunction_stop_message(c.status);
    // An empty stop message means no position could be computed; the instant is added to the
    // message.
    if (why.empty()) {
      why = std::string(tr("für die Bahnelemente lässt sich kein Ort berechnen",
                           "the elements give no place")) + " (" + iso_second_from_jd(c.jd_ut) + ")";
    }
    err << "sdro: " << flag_text(cl) << ": " << why << '\n';
    return kExitFailed;
  }
}

}  // namespace sdro
