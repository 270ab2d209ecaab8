// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/integrate_mode.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>

#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/language.h"
#include "astro/orbits.h"
#include "cli/option_text.h"
#include "cli/small_body_ephemeris.h"
#include "cli/start_options.h"
#include "engine/components/small_body_integration.h"
#include "engine/engine.h"

namespace sdro {
namespace {

/// One element set in the columns of the CSV.
struct trow {
  // The fields run in a different order from the CSV columns: the brace initialisations below
  // follow the fields (t_peri before a, m, n), while line_of follows the header.
  std::string name;
  double epoch = 0.0, equinox = 2000.0, q = 0.0, e = 0.0, i = 0.0, node = 0.0, peri = 0.0, t_peri = 0.0;
  // An empty optional becomes an empty field between two commas in the row.
  std::optional<double> a, m, n;  ///< none for a parabola
};

// Only a name containing a comma or a double quote is quoted, and each inner quote is doubled: x"y
// becomes "x""y" and a,b becomes "a,b"; any other name is returned unchanged.
std::string csv_name(const std::string& name) {
  if (name.find_first_of(",\"") == std::string::npos) return name;
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string number(const char* format, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string optional_number(const char* format, const std::optional<double>& v) {
  return v ? number(format, *v) : std::string();
}

// Builds the twelve fields in header order: epoch and T_peri with 6 decimals, equinox with 2, q,
// a, e and n with 10, and the angles and M with 8.
std::string line_of(const trow& r) {
  return csv_name(r.name) + "," + number("%.6f", r.epoch) + "," + number("%.2f", r.equinox) + "," +
         number("%.10f", r.q) + "," + optional_number("%.10f", r.a) + "," + number("%.10f", r.e) + "," +
         number("%.8f", r.i) + "," + number("%.8f", r.node) + "," + number("%.8f", r.peri) + "," +
         optional_number("%.8f", r.m) + "," + optional_number("%.10f", r.n) + "," + number("%.6f", r.t_peri);
}

/// The body looked up in the --elements files first, then in all tables.
std::optional<tsmall_body> find_body(const tcommand_line& cl, const std::filesystem::path& data_directory,
                                     std::string& error) {
  // The --elements files go into tables of their own, so a name found there wins over the data
  // directory's files.
  tsmall_bodies own;
  own.asteroids.assign({}, {}, false, 0);
  own.comets.assign({}, {}, false, 0);
  for (const std::string& file : cl.elements) {
    // The first refused file ends the lookup, with a message naming the file and the reason.
    if (const std::string why = add_element_file(file, own.asteroids, own.comets); !why.empty()) {
      error = element_file_refusal(file, why);
      return std::nullopt;
    }
  }
  // A hit here returns before the data directory's tables are loaded at all.
  if (auto body = find_small_body(own, cl.integrate)) return body;
  tsmall_bodies all;
  // A non-empty string from load_small_bodies is a load failure and becomes the error as it
  // stands.
  if (error = load_small_bodies(data_directory, {}, all); !error.empty()) return std::nullopt;
  if (auto body = find_small_body(all, cl.integrate)) return body;
  error = "--integrate " + echoed(cl.integrate) +
          std::string(tr(": kein Planetoid oder Komet dieses Namens oder dieser Nummer in den Bahnelementen "
                         "(Ceres, 1, (1) Ceres, 1P/Halley, C/2020 F3; --elements lädt weitere)",
                         ": no asteroid or comet of this name or number in the element files (Ceres, 1, (1) "
                         "Ceres, 1P/Halley, C/2020 F3; --elements loads more)"));
  return std::nullopt;
}

// Serves both asteroid and comet records. Out stays empty unless the status is a success.
template <class Record>
int integrate_and_print(const Record& original, double target_jd_tt, const ttheoriewahl& selection, int accuracy,
                        std::ostream& out, std::ostream& err) {
  const telement_integration<Record> r = integrate_small_body(original, target_jd_tt, selection, accuracy);
  // Both successful statuses print the header and two rows, original first. The four others fall
  // through to the message on err.
  switch (r.status) {
    case tintegration_status::integrated:
    case tintegration_status::near_epoch:
      out << integration_csv_header() << '\n'
          << integration_csv_line(original) << '\n'
          << integration_csv_line(r.elements) << '\n';
      out.flush();
      // Checked after the flush, so a write that fails while flushing still gives kExitFailed.
      return out ? kExitOk : kExitFailed;
    case tintegration_status::cancelled:
    case tintegration_status::solver_failed:
    case tintegration_status::invalid_elements:
    case tintegration_status::no_elements:
      break;
  }
  err << "sdro: --integrate " << echoed(original.name) << ": " << integration_message(r.status) << '\n';
  return kExitFailed;
}

}  // namespace

std::string integration_csv_header() {
  return "name,epoch_jd,equinox,q_au,a_au,e,i_deg,node_deg,peri_deg,M_deg,n_deg_per_day,T_peri_jd";
}

std::string integration_csv_line(const tasteroid_elements& e) {
  // Asteroid rows derive q = a(1 − e); for example a = 2.77, e = 0.0785 gives q ≈ 2.5526. T_peri
  // starts at 0 and n is empty until the next two lines.
  trow r{e.name, e.epoch, e.equinox, e.a * (1.0 - e.e), e.e, e.i, e.node, e.perihelion, 0.0, e.a, e.mean_anomaly, {}};
  // A daily motion of exactly 0 counts as absent and is replaced by the mean daily motion of a.
  r.n = e.daily_motion != 0.0 ? e.daily_motion : mean_daily_motion(e.a);
  // remainder maps M into [−180, 180], so T_peri is the nearer perihelion on either side of the
  // epoch. For example, M = 350° and n = 0.2°/day give −10 / 0.2 = −50, so T_peri = epoch + 50
  // days.
  r.t_peri = e.epoch - std::remainder(e.mean_anomaly, 360.0) / *r.n;
  return line_of(r);
}

std::string integration_csv_line(const tcomet_elements& c) {
  // The comet's own perihelion time is kept. a, M and n stay empty when e is exactly 1.
  trow r{c.name, c.epoch, c.equinox, c.q, c.e, c.i, c.node, c.perihelion, c.perihelion_time, {}, {}, {}};
  if (c.e != 1.0) {
    // Negative for a hyperbola: q = 1 and e = 1.5 give a = −2.
    r.a = c.q / (1.0 - c.e);
    // The absolute value keeps the power real when a is negative.
    r.n = kGaussDegreesPerDay / std::pow(std::abs(*r.a), 1.5);
    const double m = *r.n * (c.epoch - c.perihelion_time);
    // The double fmod brings an elliptic M into [0, 360) even when m is negative: −30 gives 330. A
    // hyperbolic M stays unbounded, negative before perihelion.
    r.m = c.e < 1.0 ? std::fmod(std::fmod(m, 360.0) + 360.0, 360.0) : m;
  }
  return line_of(r);
}

int run_integrate(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  // Checked before the engine starts, so a missing --to costs no start-up.
  if (!cl.to) {
    err << "sdro: " << tr("--integrate: die Option --to DATE fehlt", "--integrate: the option --to DATE is missing")
        << '\n';
    return kExitBadUsage;
  }
  // The engine as the headless modes start it: the settings, the start
  // configuration and --config, the data directory.
  theadless_engine settings(&err);
  if (const std::string failed = settings.start(cl, true); !failed.empty()) {
    err << "sdro: " << failed << '\n';
    return kExitFailed;
  }
  std::string error;
  // The data directory comes from the started engine, so the lookup has to follow a successful
  // start.
  const std::optional<tsmall_body> body = find_body(cl, settings.engine().data_directory(), error);
  if (!body) {
    err << "sdro: " << error << '\n';
    return kExitBadUsage;
  }
  ttheoriewahl selection = settings.engine().config().theorie;
  // The theory choice is a copy of the configuration's, so overriding perturbers by index leaves
  // the engine's configuration as it was.
  if (cl.perturbers) {
    for (std::size_t j = 0; j < cl.perturbers->size(); ++j) selection.perturbers[j] = (*cl.perturbers)[j] ? 1 : 0;
  }
  const int accuracy = cl.accuracy.value_or(settings.engine().config().integrationsgenauigkeit);
  const double jd_ut = cl.to->jd_ut();
  // UT to TT: ΔT is in seconds, so 69 s adds 69 / 86400 ≈ 0.0008 days.
  const double target_jd_tt = jd_ut + delta_t(jd_ut) / kSecondsPerDay;
  // A body without an asteroid record is integrated as a comet.
  return body->asteroid ? integrate_and_print(*body->asteroid, target_jd_tt, selection, accuracy, out, err)
                        : integrate_and_print(*body->comet, target_jd_tt, selection, accuracy, out, err);
}

}  // namespace sdro
