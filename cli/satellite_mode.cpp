// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/satellite_mode.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "astro/language.h"
#include "cli/option_text.h"
#include "cli/start_options.h"
#include "engine/components/satellites_component.h"
#include "engine/engine.h"
#include "ephem/ephemeris_row.h"
#include "satellites/passes.h"
#include "satellites/satellite_table.h"
#include "state/messages.h"

namespace sdro {
namespace {

// The bound is compared with the row count, which is computed in floating point, before anything
// is opened or printed.
constexpr double kMaxRows = 1000000.0;
constexpr double kMinutesPerDay = 1440.0;

/// The satellite table and the settings of a run: from --tle alone, or from
/// the engine started as the headless modes start it (settings file, data
/// directory, --config with its element file and satellite settings).
class tsatellite_source {
 public:
  /// kExitOk, or the exit code after the message went to err.
  int open(const tcommand_line& cl, std::ostream& err) {
    const std::string failed = load(cl, err);
    if (failed.empty()) return kExitOk;
    err << "sdro: " << failed << '\n';
    return kExitFailed;
  }

 private:
  /// Empty on success, else the message.
  std::string load(const tcommand_line& cl, std::ostream& err) {
    // The engine starts when there is no --tle, because the table then comes from its satellites
    // component, or when --config is given, so that its epoch window and Sun limit apply even to a
    // --tle table. With --tle alone, the member defaults stay.
    if (cl.tle.empty() || !cl.config.empty()) {
      headless_ = std::make_unique<theadless_engine>(&err);
      // add_satellites_component is put on the engine before the start, so the component takes
      // part in start-up.
      if (std::string failed = headless_->start(cl, true, add_satellites_component); !failed.empty()) return failed;
      satellitentage_ = headless_->engine().config().satellitentage;
      sun_limit_ = sun_limit_of(headless_->engine().config().satellitensonnenhoehe);
    }
    if (!cl.tle.empty()) {
      const ttle_read r = own_.load(cl.tle);
      // A --tle file that yields no set fails the run. A file that yields sets but still has a
      // message only prints it as a warning and goes on with those sets.
      if (r.sets.empty()) return "--tle " + echoed(cl.tle) + ": " + tle_read_message(r, cl.tle);
      if (const std::string m = tle_read_message(r, cl.tle); !m.empty()) err << "sdro: " << m << '\n';
      table_ = &own_;
    } else {
      // This branch runs only when cl.tle is empty, and then the first branch has created
      // headless_.
      table_ = &satellites_component(headless_->engine())->table();
    }
    return {};
  }

 public:
  // table_ stays null until open has returned kExitOk, so call this only after a successful open.
  const tsatellite_table& table() const { return *table_; }
  int satellitentage() const { return satellitentage_; }
  double sun_limit() const { return sun_limit_; }

 private:
  std::unique_ptr<theadless_engine> headless_;
  tsatellite_table own_;
  const tsatellite_table* table_ = nullptr;
  // These values are used when only --tle is given and no configuration overrides them.
  int satellitentage_ = 1000;
  double sun_limit_ = 90.0;
};

// Formats with a fixed number of decimals, for example fixed(1.5, 3) gives "1.500".
std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

tview_settings settings_of(const tcommand_line& cl, int satellitentage) {
  tview_settings s;
  // tview_settings takes an east-positive longitude and a height in kilometres, while --place
  // stores a west-positive longitude and metres. So the sign is flipped and 500 m becomes 0.5 km.
  // Without --place, the default place of tview_settings stays.
  if (const auto& p = cl.place) s.place = {p->latitude, -p->west_longitude, p->height / 1000.0};
  s.epoch_window_days = satellitentage;
  return s;
}

std::string unknown_satellite(std::string_view flag, const std::string& name, const tsatellite_table& t) {
  return std::string(flag) + " " + echoed(name) +
         std::string(tr(": kein solcher Satellit in ", ": no such satellite in ")) + t.file_name() +
         std::string(tr(" (Name oder Katalognummer)", " (name or catalogue number)"));
}

/// A CSV field, quoted when it holds a comma or a quote.
std::string csv_field(const std::string& text) {
  // Text with neither a comma nor a quote is returned as it is. Otherwise it is wrapped in quotes
  // with inner quotes doubled, for example a,"b" becomes "a,""b""".
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string q = "\"";
  for (char c : text) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::string satellite_header() {
  return "ut_iso,jd_ut,minutes_since_epoch,x_km,y_km,z_km,vx_km_s,vy_km_s,vz_km_s,lat_deg,lon_deg,height_km,"
         "az_north_deg,alt_deg,range_km,range_rate_km_s,ra_deg,dec_deg,illuminated,valid";
}

// Every line has the 20 columns of the header. Values that cannot be given are left empty rather
// than written as zero, so a missing state stays distinguishable from a zero.
std::string satellite_line(double jd, const tsatellite_view& v, bool with_place) {
  std::string s = iso_from_jd(jd) + "," + fixed(jd, 8) + "," + fixed(v.minutes, 8);
  // There is no state outside the epoch window or when propagation failed. Position, velocity,
  // subpoint, look angles and illumination are then empty, but valid is still written.
  const bool have_state = v.status != tview_status::outside_epoch_window && v.state.ok();
  for (const auto* a : {&v.state.r, &v.state.v})
    for (double x : *a) s += "," + (have_state ? fixed(x, a == &v.state.r ? 8 : 9) : std::string());
  if (have_state) {
    s += "," + fixed(v.sub.latitude, 6) + "," + fixed(v.sub.longitude_east, 6) + "," + fixed(v.sub.height_km, 4);
  } else {
    s += ",,,";
  }
  // Look angles need both a state and an observer place; otherwise their six columns stay empty.
  if (have_state && with_place) {
    s += "," + fixed(v.look.azimuth, 6) + "," + fixed(v.look.elevation, 6) + "," + fixed(v.look.range, 4) + "," +
         fixed(v.look.range_rate, 6) + "," + fixed(v.look.ra, 6) + "," + fixed(v.look.dec, 6);
  } else {
    s += ",,,,,,";
  }
  s += have_state ? (v.illuminated ? ",1" : ",0") : ",";
  s += v.valid() ? ",1" : ",0";
  return s;
}

}  // namespace

int run_satellite(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  const bool by_dates = cl.from || cl.to || cl.step;
  // Any of --from, --to or --step selects the date mode. The test refuses both modes at once,
  // neither mode, and a date mode that lacks one of its three options.
  if (by_dates == cl.since_epoch.has_value() || (by_dates && (!cl.from || !cl.to || !cl.step))) {
    err << "sdro: "
        << tr("--satellite braucht entweder --from DATE --to DATE --step SEKUNDEN oder --since-epoch START,STOP,STEP",
              "--satellite needs either --from DATE --to DATE --step SECONDS or --since-epoch START,STOP,STEP")
        << '\n';
    return kExitBadUsage;
  }
  double first = 0.0, last = 0.0, step = 1.0;  // minutes or Julian dates
  if (by_dates) {
    first = cl.from->jd_ut();
    last = cl.to->jd_ut();
    // The step arrives in seconds and is turned into days; for example, 60 s becomes 1/1440 day.
    step = *cl.step / 86400.0;
    if (last < first) {
      err << "sdro: --to " << echoed(cl.to->text) << tr(" liegt vor --from ", " lies before --from ")
          << echoed(cl.from->text) << '\n';
      return kExitBadUsage;
    }
  } else {
    first = cl.since_epoch->start;
    last = cl.since_epoch->stop;
    step = cl.since_epoch->step;
  }
  // The last instant counts as reached within 1 ms.
  const double tolerance = by_dates ? 1e-3 / 86400.0 : 1e-3 / 60.0;
  // Rows include both ends. For example, --since-epoch 0,10,2.5 gives floor((10 + tol) / 2.5) + 1
  // = 5 rows, at 0, 2.5, 5, 7.5 and 10. The tolerance keeps a last instant that rounding leaves
  // just short.
  const double rows = std::floor((last - first + tolerance) / step) + 1.0;
  if (rows > kMaxRows) {
    err << "sdro: "
        << tr("--satellite: mehr als 1000000 Zeilen; wählen Sie einen größeren Schritt oder einen kürzeren Zeitraum",
              "--satellite: more than 1000000 rows; choose a larger step or a shorter interval")
        << '\n';
    return kExitBadUsage;
  }
  // The source is opened only after every option check, so bad values never start the engine.
  tsatellite_source source;
  if (const int code = source.open(cl, err); code != kExitOk) return code;
  const auto index = source.table().find(cl.satellite);
  if (!index) {
    err << "sdro: " << unknown_satellite("--satellite", cl.satellite, source.table()) << '\n';
    return kExitBadUsage;
  }
  const tsgp4_model& model = source.table()[*index].model;
  const tview_settings s = settings_of(cl, source.satellitentage());
  out << satellite_header() << '\n';
  // Each instant is first + k * step rather than a running sum, so rounding errors do not build up
  // over many rows.
  for (long long k = 0; k < static_cast<long long>(rows); ++k) {
    const double x = first + static_cast<double>(k) * step;
    // In the since-epoch mode x counts minutes after the element epoch; for example, x = 720 gives
    // epoch_jd + 0.5.
    const double jd = by_dates ? x : model.el.epoch_jd + x / kMinutesPerDay;
    out << satellite_line(jd, view_satellite(model, jd, s), cl.place.has_value()) << '\n';
  }
  return kExitOk;
}

int run_passes(const tcommand_line& cl, std::ostream& out, std::ostream& err) {
  if (!cl.from || !cl.to || !cl.place) {
    err << "sdro: "
        << tr("--passes braucht --from DATE, --to DATE und --place LAT,LON[,HEIGHT]",
              "--passes needs --from DATE, --to DATE and --place LAT,LON[,HEIGHT]")
        << '\n';
    return kExitBadUsage;
  }
  const double jd_from = cl.from->jd_ut(), jd_to = cl.to->jd_ut();
  // The span may be at most 366 days, and --to equal to --from passes.
  if (jd_to < jd_from || jd_to - jd_from > 366.0) {
    err << "sdro: --to " << echoed(cl.to->text)
        << tr(": erwartet nach --from und höchstens 366 Tage später", ": expected after --from and at most 366 days later")
        << '\n';
    return kExitBadUsage;
  }
  tsatellite_source source;
  if (const int code = source.open(cl, err); code != kExitOk) return code;
  std::vector<std::size_t> chosen;
  // "all" takes every set in table order; any other text must match one satellite by name or
  // catalogue number.
  if (cl.passes == "all") {
    for (std::size_t i = 0; i < source.table().size(); ++i) chosen.push_back(i);
  } else if (const auto index = source.table().find(cl.passes)) {
    chosen.push_back(*index);
  } else {
    err << "sdro: " << unknown_satellite("--passes", cl.passes, source.table()) << '\n';
    return kExitBadUsage;
  }
  const tview_settings s = settings_of(cl, source.satellitentage());
  // The name column is written only for "all", since a single satellite's name is already known
  // from the command line.
  const bool all = cl.passes == "all";
  out << (all ? "name," : "")
      << "start_ut,max_ut,end_ut,max_alt_deg,start_az_deg,max_az_deg,end_az_deg,illuminated_from_ut,"
         "illuminated_to_ut\n";
  for (std::size_t i : chosen) {
    // Passes are searched per satellite over the same interval, place and epoch window, with the
    // Sun limit of the source.
    const tpass_list list = find_passes(source.table()[i].model, jd_from, jd_to, s, source.sun_limit());
    for (const tpass& p : list.passes) {
      // Names pass through csv_field, since they may contain commas or quotes.
      if (all) out << csv_field(source.table()[i].set.name) << ',';
      out << iso_from_jd(p.start_jd) << ',' << iso_from_jd(p.max_jd) << ',' << iso_from_jd(p.end_jd) << ','
          << fixed(p.max_elevation, 3) << ',' << fixed(p.start_azimuth, 3) << ',' << fixed(p.max_azimuth, 3) << ','
          << fixed(p.end_azimuth, 3) << ',' << iso_from_jd(p.visible_from_jd) << ',' << iso_from_jd(p.visible_to_jd)
          << '\n';
    }
  }
  return kExitOk;
}

}  // namespace sdro
