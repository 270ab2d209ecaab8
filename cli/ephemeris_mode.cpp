// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ephemeris_mode.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "cli/catalogue_ephemeris.h"
#include "cli/small_body_ephemeris.h"
#include "cli/option_text.h"
#include "cli/start_options.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "astro/text_format.h"
#include "ephem/ephemeris_row.h"
#include "ephem/theory_libraries.h"
#include "ephem/theory_selection.h"
#include "ephem/view_from_planet.h"

namespace sdro {
namespace {

/// More rows than this are refused (a mistyped step would run for hours).
constexpr double kMaxRows = 1000000.0;
/// --to counts as reached within this many days (1 ms; a JD holds 40 µs).
constexpr double kInstantTolerance = 1e-8;

struct tephemerisrequest {
  std::optional<tephemeristarget> target;  ///< none for an object of the catalogues
  /// With --from-body: the viewpoint and the body, both by the viewpoint
  /// table (0 the Sun, 1 Mercury … 3 the Earth … 9 Pluto).
  std::optional<std::pair<int, int>> view;
  double jd_from = 0.0, jd_to = 0.0, step = 1.0;  ///< JD of UT, days
  std::optional<tephemerisplace> place;
  ttheoriewahl selection;
};

std::string unknown_target(const std::string& name, const std::string& why) {
  return "--ephemeris " + echoed(name) +
         std::string(tr(": unbekannter Körper oder unbekanntes Himmelsobjekt; erwartet Sonne, Mond, Merkur, "
                        "Venus, Mars, Jupiter, Saturn, Uranus, Neptun oder Pluto (deutsche oder englische "
                        "Namen), den Namen eines Sterns der Sterndatei (Sirius), einen Stern der "
                        "Zonenkataloge (SAO 151881, HIP 32349, PPM HIP32349) oder ein Deep-Sky-Objekt "
                        "(M 42, NGC 7000, IC 434)",
                        ": unknown body or sky object; expected Sun, Moon, Mercury, Venus, Mars, Jupiter, "
                        "Saturn, Uranus, Neptune or Pluto (English or German names), a star's name in the "
                        "star file (Sirius), a zone-catalogue star (SAO 151881, HIP 32349, PPM HIP32349) "
                        "or a deep-sky object (M 42, NGC 7000, IC 434)")) +
         std::string(tr(", oder einen Planetoiden oder Kometen der Bahnelemente (Ceres, 1, (1) Ceres, 1P/Halley, "
                        "C/2020 F3; --elements lädt weitere)",
                        ", or an asteroid or comet of the element files (Ceres, 1, (1) Ceres, 1P/Halley, "
                        "C/2020 F3; --elements loads more)")) +
         (why.empty() ? std::string() : "; " + why);
}

/// The body and the viewpoint of --from-body; a message when either is
/// unknown, the two are the same, or a place is given.
std::string read_view(const tcommand_line& cl, tephemerisrequest& r) {
  const int w = find_viewpoint_by_name(cl.from_body);
  if (w < 0) {
    return "--from-body " + echoed(cl.from_body) +
           std::string(tr(": erwartet Sonne, Merkur, Venus, Erde, Mars, Jupiter, Saturn, Uranus, Neptun oder Pluto "
                          "(deutsche oder englische Namen)",
                          ": expected Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune or Pluto "
                          "(English or German names)"));
  }
  const int v = find_viewpoint_by_name(cl.ephemeris);
  if (v < 0) {
    return "--ephemeris " + echoed(cl.ephemeris) +
           std::string(tr(" mit --from-body: nur die Sonne und die Planeten (Merkur bis Pluto, auch die Erde)",
                          " with --from-body: the Sun and the planets only (Mercury to Pluto, the Earth included)"));
  }
  if (v == w) {
    return "--ephemeris " + echoed(cl.ephemeris) + " --from-body " + echoed(cl.from_body) +
           std::string(tr(": ein Körper wird nicht von sich selbst aus gesehen",
                          ": a body is not seen from itself"));
  }
  if (cl.place) {
    return std::string(tr("--place gilt nicht mit --from-body: es gibt keinen Ort auf dem anderen Körper",
                          "--place does not apply with --from-body: there is no place on the other body"));
  }
  r.view = std::pair{v, w};
  return {};
}

/// Pluto, as body or viewpoint, only where its series holds.
std::string pluto_range(const tephemerisrequest& r) {
  for (double jd : {r.jd_from, r.jd_to}) {
    const tephemerisstatus s =
        r.view ? view_from_row(r.view->first, r.view->second, r.selection, jd, delta_t(jd)).status
               : ephemeris_row(pluto, r.selection, jd, delta_t(jd), std::nullopt).status;
    if (s != tephemerisstatus::ok)
      return std::string(tr("--ephemeris Pluto: Pluto wird nur für die Jahre 1890 bis 2100 berechnet",
                            "--ephemeris Pluto: Pluto is computed only for the years 1890 to 2100"));
  }
  return {};
}

/// Checks every option and fills the request; returns a message for the
/// first bad one. A name that is none of the ten bodies is looked up in the
/// catalogues afterwards.
std::string read_request(const tcommand_line& cl, tephemerisrequest& r) {
  r.target = find_ephemeris_target(cl.ephemeris);
  if (const std::string bad = read_time_range(cl, "--ephemeris", r.jd_from, r.jd_to, r.step); !bad.empty())
    return bad;
  if (const auto& p = cl.place) r.place = tephemerisplace{p->latitude, p->west_longitude, static_cast<double>(p->height)};
  if (const std::string bad = choose_theories(cl, r.selection); !bad.empty()) return bad;
  if (!cl.from_body.empty()) {
    r.target.reset();
    if (const std::string bad = read_view(cl, r); !bad.empty()) return bad;
    if (r.view->first == pn_pluto || r.view->second == pn_pluto) return pluto_range(r);
    return {};
  }
  if (r.target && r.target->body == pluto) return pluto_range(r);
  return {};
}

/// The header and one line per instant, line(jd) giving the line's text.
template <class Line>
int write_rows(const tephemerisrequest& r, const std::string& header, std::ostream& out, Line line) {
  out << header << '\n';
  const auto rows = static_cast<long long>(row_count(r.jd_from, r.jd_to, r.step));
  for (long long k = 0; k < rows; ++k) out << line(r.jd_from + static_cast<double>(k) * r.step) << '\n';
  out.flush();
  return out ? 0 : 1;
}

/// The rows of an asteroid or comet.
int small_body_rows(const tsmall_body& body, const tephemerisrequest& r, std::ostream& out) {
  return write_rows(r, small_body_csv_header(r.place.has_value()), out, [&](double jd) {
    return small_body_csv_line(small_body_row(body, r.selection, jd, delta_t(jd), r.place));
  });
}

/// The rows of a body seen from another (--from-body): no place columns.
int view_rows(const tephemerisrequest& r, std::ostream& out) {
  return write_rows(r, ephemeris_csv_header(false), out, [&](double jd) {
    return ephemeris_csv_line(view_from_row(r.view->first, r.view->second, r.selection, jd, delta_t(jd)));
  });
}

}  // namespace

std::string choose_theories(const tcommand_line& cl, ttheoriewahl& sel) {
  const tlibraryusability usable = identify_theory_libraries();
  ttheoriewahl request = startup_theory(usable);
  if (cl.theory) {
    switch (*cl.theory) {
      case tplanet_theory_option::own: request.planet_theory = theorie_eigen; break;
      case tplanet_theory_option::vsop87d: request.planet_theory = theorie_vsop87d; break;
      case tplanet_theory_option::vsop87c: request.planet_theory = theorie_vsop87c; break;
    }
  }
  if (cl.moon) request.lunar_library = *cl.moon == tlunar_theory_option::elp ? 1 : 0;
  sel = accepted_theory(request, usable);
  if (sel.planet_theory != request.planet_theory) {
    const bool d = request.planet_theory == theorie_vsop87d;
    return std::string(d ? "--theory vsop87d" : "--theory vsop87c") +
           std::string(d ? tr(": die Bibliothek VSOP87 D (plantheod) ist in dieser Installation nicht nutzbar",
                              ": the VSOP87 D library (plantheod) is not usable in this installation")
                         : tr(": die Bibliothek VSOP87 C (plantheoc) ist in dieser Installation nicht nutzbar",
                              ": the VSOP87 C library (plantheoc) is not usable in this installation"));
  }
  if (sel.lunar_library != request.lunar_library) {
    return std::string(tr("--moon elp: die Mondbibliothek (lunatheo) ist in dieser Installation nicht nutzbar",
                          "--moon elp: the lunar library (lunatheo) is not usable in this installation"));
  }
  return {};
}


std::optional<tephemeristarget> find_ephemeris_target(std::string_view name) {
  const int body = find_body_by_name(name);
  if (body < 0) return std::nullopt;
  return tephemeristarget{static_cast<tkoerper>(body)};
}

namespace {

/// The asteroid or comet `--ephemeris` names, from the element files (the
/// default ones and those of --elements); `bad` says why they could not be read.
std::optional<tsmall_body> small_body_named(const std::filesystem::path& data_directory, const tcommand_line& cl,
                                            std::string& bad) {
  tsmall_bodies bodies;
  bad = load_small_bodies(data_directory, cl.elements, bodies);
  if (!bad.empty()) return std::nullopt;
  return find_small_body(bodies, cl.ephemeris);
}

}  // namespace

/// Rows from --from to --to every step days, --to included.
double row_count(double jd_from, double jd_to, double step) {
  return std::floor((jd_to - jd_from + kInstantTolerance) / step) + 1.0;
}

std::string read_time_range(const tcommand_line& cl, std::string_view mode, double& jd_from, double& jd_to,
                            double& step) {
  if (!cl.from || !cl.to) {
    return std::string(mode) +
           std::string(cl.from ? tr(": die Option --to DATE fehlt", ": the option --to DATE is missing")
                               : tr(": die Option --from DATE fehlt", ": the option --from DATE is missing"));
  }
  jd_from = cl.from->jd_ut();
  jd_to = cl.to->jd_ut();
  if (jd_to < jd_from) {
    return "--to " + echoed(cl.to->text) + std::string(tr(" liegt vor --from ", " lies before --from ")) +
           echoed(cl.from->text);
  }
  step = cl.step.value_or(1.0);
  if (row_count(jd_from, jd_to, step) > kMaxRows) {
    return "--step " + format_readable(step) +
           std::string(tr(": mehr als 1000000 Zeilen; wählen Sie einen größeren Schritt oder einen kürzeren Zeitraum",
                          ": more than 1000000 rows; choose a larger step or a shorter interval"));
  }
  return {};
}

int run_ephemeris(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  tephemerisrequest r;
  if (const std::string bad = read_request(cl, r); !bad.empty()) {
    err << "sdro: " << bad << '\n';
    return 2;
  }
  if (r.view) return view_rows(r, out);
  // Not one of the ten bodies: the catalogues are loaded (only now, so the
  // bodies' tables need no data directory and start at once), and the
  // element files. With --elements the small bodies are looked up first.
  std::unique_ptr<tcatalogue_ephemeris> catalogue;
  std::optional<tsmall_body> small_body;
  if (!r.target) {
    catalogue = std::make_unique<tcatalogue_ephemeris>();
    if (const std::string failed = catalogue->start(cl); !failed.empty()) {
      err << "sdro: --ephemeris " << echoed(cl.ephemeris) << ": " << failed << '\n';
      return 1;
    }
    // The element files are read only when they are asked for first or the
    // catalogues know no such object.
    std::string bad;
    if (!cl.elements.empty()) {
      small_body = small_body_named(catalogue->data_directory(), cl, bad);
      if (!bad.empty()) {
        err << "sdro: " << bad << '\n';
        return kExitBadUsage;
      }
    }
    if (!small_body) {
      std::string why;
      switch (catalogue->find(cl.ephemeris, r.jd_from, why)) {
        case tcatalogue_ephemeris::tfound::object:
          break;
        case tcatalogue_ephemeris::tfound::catalogue_failed:
          err << "sdro: --ephemeris " << echoed(cl.ephemeris) << ": " << catalogues_failed() << '\n';
          return kExitFailed;
        case tcatalogue_ephemeris::tfound::nothing:
          if (cl.elements.empty()) small_body = small_body_named(catalogue->data_directory(), cl, bad);
          if (!bad.empty()) {
            err << "sdro: " << bad << '\n';
            return kExitBadUsage;
          }
          if (!small_body) {
            err << "sdro: " << unknown_target(cl.ephemeris, why) << '\n';
            return kExitBadUsage;
          }
          break;
      }
    }
  }
  if (small_body) return small_body_rows(*small_body, r, out);
  out << ephemeris_csv_header(r.place.has_value()) << '\n';
  const auto rows = static_cast<long long>(row_count(r.jd_from, r.jd_to, r.step));
  for (long long k = 0; k < rows; ++k) {
    const double jd = r.jd_from + static_cast<double>(k) * r.step;
    if (!catalogue) {
      out << ephemeris_csv_line(ephemeris_row(r.target->body, r.selection, jd, delta_t(jd), r.place))
          << '\n';
      continue;
    }
    const auto row = catalogue->row(jd, r.place);
    if (!row) {
      out.flush();
      err << "sdro: --ephemeris " << echoed(cl.ephemeris) << tr(": die Zonendatei von ", ": the zone file of ")
          << catalogue->object().name << tr(" kann nicht mehr gelesen werden\n", " can no longer be read\n");
      return 1;
    }
    out << ephemeris_csv_line(*row) << '\n';
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace sdro
