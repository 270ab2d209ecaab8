// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/stars.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>

#include "astro/angles.h"
#include "astro/file_io.h"
#include "astro/horizontal.h"
#include "astro/language.h"
#include "astro/list_search.h"

namespace sdro {
namespace {

// Owns the loaded catalogues (stars, line points, deep-sky objects and constellation labels) and
// keeps their places of date and horizontal coordinates current. reload clears everything through
// start, then load reads the star, line and deep-sky files in that order. Any cached places that
// belong to another year are refreshed and, where allowed, written back. RecomputePositions
// precesses on the first pass or after a refresh, then positions the objects within the requested
// magnitude limits. Line points are also positioned on demand, through a generation counter that
// lapses whenever the date, place or azimuth origin changes.
constexpr int kProgressStep = 6000;

/// The place of date of a line point or deep-sky object from its 1950 vector.
template <class Record>
void precess_to_date(Record& r, const tdrehmatrix& precession_j1950) {
  // The 1950 vector is rotated with the instant's precession matrix; no proper motion is applied
  // here.
  const tequatorial date = place_of(transformed(precession_j1950, {r.x1950, r.y1950, r.z1950}));
  r.ra_date = float_ra(date.ra);
  r.dec_date = static_cast<float>(date.dec);
}

/// The horizontal fields of a star, line point, deep-sky object or label.
template <class Record>
void store_horizontal(Record& r, const thorizontal_place& h) {
  r.altitude = h.altitude;
  r.sin_azimuth = h.sin_azimuth;
  r.cos_azimuth = h.cos_azimuth;
}
/// The largest data file read whole (the star file holds some 10 MB).
constexpr std::size_t kLargestDataFile = std::size_t(256) << 20;

/// Whole degrees toward zero.
template <class T>
T truncated_degrees(double x) {
  // Truncation is toward zero: −12.7 becomes −12 and 359.9 becomes 359.
  return static_cast<T>(std::trunc(x));
}

}  // namespace

tfatal_message catalogue_fatal_message(tstars_status status) {
  tfatal_message m;
  // Each message is passed to tr in German and English; for ok both caption and text end up empty.
  m.caption = std::string(tr("Schwerer Fehler", "Fatal Error"));
  switch (status) {
    case tstars_status::star_file:
      m.text = std::string(tr("Die Datei sterne.dat fehlt oder ist beschädigt. Sidaro 3.0 wird beendet.",
                              "File sterne.dat not found or corrupt. Sidaro 3.0 halted."));
      break;
    case tstars_status::line_file:
      m.text = std::string(tr("Die Datei linien.dat fehlt oder ist beschädigt. Sidaro 3.0 wird beendet.",
                              "File linien.dat not found or corrupt. Sidaro 3.0 halted."));
      break;
    case tstars_status::nebula_file:
      m.text = std::string(
          tr("Die Datei nebel_ext.dat fehlt oder ist beschädigt. Sidaro 3.0 wird beendet.",
             "File nebel_ext.dat not found or corrupted. Sidaro 3.0 halted."));
      break;
    case tstars_status::ok:
      m.caption.clear();
      break;
  }
  return m;
}

tfatal_message catalogue_fatal_message(tstars_status status, const std::filesystem::path& data_directory,
                                       std::size_t damaged_record) {
  tfatal_message m = catalogue_fatal_message(status);
  // Nothing is appended for ok, so the empty message stays empty.
  if (status == tstars_status::ok) return m;
  const char* name = status == tstars_status::star_file   ? kStarFileName
                     : status == tstars_status::line_file ? kLineFileName
                                                          : kNebulaFileName;
  const std::size_t record = status == tstars_status::star_file   ? kStarRecordSize
                             : status == tstars_status::line_file ? kLineRecordSize
                                                                  : kNebulaRecordSize;
  const std::filesystem::path file = catalogue_file(data_directory, name);
  std::error_code ec;
  // The error-code overloads do not throw for missing or unreadable files. The checks below run
  // from the most basic cause to the most specific.
  const auto size = std::filesystem::file_size(file, ec);
  m.text += "\n" + file.string() + ": ";
  if (!std::filesystem::exists(file, ec)) {
    m.text += tr("nicht gefunden", "not found");
  } else if (ec || !std::filesystem::is_regular_file(file, ec)) {
    m.text += tr("keine lesbare Datei", "not a readable file");
  } else if (size < record) {
    m.text += tr("leer oder kürzer als ein Datensatz", "empty or shorter than one record");
  } else if (damaged_record > 0) {
    m.text += std::string(tr("beschädigt: Datensatz ", "damaged: record ")) + std::to_string(damaged_record) +
              std::string(tr(" liegt außerhalb seines Bereichs", " is out of its range"));
  } else {
    m.text += tr("beschädigt (ein Datensatz liegt außerhalb seines Bereichs)",
                 "damaged (a record is out of its range)");
  }
  return m;
}

std::string refresh_notice_text() {
  return std::string(tr("Bitte warten, jährliche Neuberech- nung der Datenbanken erfolgt.",
                        "Please wait while recalculating databases (only one time every year)."));
}

std::filesystem::path catalogue_file(const std::filesystem::path& data_directory,
                                     const std::string& name) {
  std::error_code ec;
  const std::filesystem::path exact = data_directory / name;
  // An exact match wins; otherwise the first entry whose name matches case-insensitively is used.
  // If none does, the exact path is returned, and the detailed message then reports it as not
  // found.
  if (std::filesystem::exists(exact, ec)) return exact;
  const std::u32string wanted = lower_case_for_search(name);
  for (const auto& entry : std::filesystem::directory_iterator(data_directory, ec)) {
    if (lower_case_for_search(entry.path().filename().string()) == wanted) return entry.path();
  }
  return exact;
}

bool precession_due(int praezession, const tzeitort& previous, const tzeitort& current) {
  // fabs makes a step backwards in time count as much as one forwards.
  const double days = std::fabs(current.mjd - previous.mjd);
  switch (praezession) {
    case 1:
      return days > 182.0;
    case 2:
      return days > 120.0;
    case 3:
      return days > 30.0;
    case 4:
      return true;
    // Settings 1–3 need more than 182, 120 or 30 days between the instants, and 4 always
    // precesses. Any other value precesses only when the calendar year changes.
    default:
      return current.year != previous.year;
  }
}

// Every satellite slot exists from construction on; start refills the slots with empty records.
tstars::tstars() : satellites_(kSatelliteSlotCount) {}

tstars::~tstars() = default;

std::unique_ptr<tstars> tstars::create(const tstars_setup& setup, const tzeitort& z,
                                       tstars_status& status) {
  auto stars = std::make_unique<tstars>();
  status = stars->reload(setup, z);
  // On failure the object is discarded, so the caller gets null and a status naming the file that
  // failed.
  if (status != tstars_status::ok) stars.reset();
  return stars;
}

void tstars::start(const tstars_setup& setup, const tzeitort& z) {
  loaded_ = false;
  dir_ = setup.data_directory;
  z_ = z;
  useaberrat_ = setup.useaberrat;
  azimuth_offset_ = azimuth_offset(setup.azimut);
  frame_ = observer_frame(z, azimuth_offset_);
  positions_changed_ = true;
  first_pass_ = true;
  reprecess_ = false;
  on_refresh_ = setup.on_refresh;
  folder_writable_ = setup.folder_writable;
  refresh_notice_given_ = false;
  rewrite_caches_ = setup.check_year;
  // Swapping with empty containers frees their memory, which clear alone would keep.
  tsterne_list().swap(stars_);
  std::vector<tline_point>().swap(lines_);
  std::vector<std::uint32_t>().swap(line_frames_);
  tnebel_list().swap(nebulae_);
  labels_ = {};
  bodies_ = {};
  asteroids_.clear();
  comets_.clear();
  satellites_.assign(kSatelliteSlotCount, tsatellite_record{});
}

tstars_status tstars::reload(const tstars_setup& setup, const tzeitort& z) {
  start(setup, z);
  // start leaves damaged_record_ alone, so it is reset here and survives the second start after a
  // failure.
  damaged_record_ = 0;
  const tstars_status status = load(setup);
  if (status == tstars_status::ok) {
    loaded_ = true;
  } else {
    start(setup, z);  // nothing of a partial load is kept but where the damage is
  }
  return status;
}

tstars_status tstars::load(const tstars_setup& setup) {
  const std::filesystem::path path = catalogue_file(dir_, kStarFileName);
  tstar_file file = open_star_file(path, setup.level);
  if (file.status != tstar_file_status::ok) return tstars_status::star_file;
  levels_ = file.levels;
  level_ = file.level;
  // A year mismatch refreshes the star file and keeps the refreshed image, so the tail is decoded
  // from the updated bytes.
  if (setup.check_year && file.cached_year_byte != year_byte(z_.year)) {
    RefreshStarFile(z_);
    reprecess_ = true;
  }
  load_star_tail(path, file, refreshed_star_image_.empty() ? nullptr : &refreshed_star_image_);
  // Swapping with an empty string releases the image, which may hold the whole file.
  std::string().swap(refreshed_star_image_);
  damaged_record_ = file.damaged_record;
  if (file.status != tstar_file_status::ok) return tstars_status::star_file;
  stars_ = std::move(file.stars);
  if (!load_lines()) return tstars_status::line_file;
  if (!load_nebulae()) return tstars_status::nebula_file;
  // This clears what load_lines or load_nebulae may have set. The first RecomputePositions
  // precesses everything anyway, because start sets first_pass_.
  reprecess_ = false;
  fill_constellation_labels(labels_, setup.latin);
  return tstars_status::ok;
}

bool tstars::load_lines() {
  const std::filesystem::path path = catalogue_file(dir_, kLineFileName);
  auto image = read_whole_file(path, kLargestDataFile);
  if (!image || image->size() < kLineRecordSize) return false;
  // Records beyond kLineCapacity are ignored.
  const std::size_t n = std::min(image->size() / kLineRecordSize, kLineCapacity);
  lines_.assign(n, tline_point{});
  line_frames_.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    if (!decode_line_record(std::string_view(*image).substr(i * kLineRecordSize, kLineRecordSize), lines_[i])) {
      lines_.clear();
      line_frames_.clear();
      damaged_record_ = i + 1;
      return false;
    }
  }
  // When the image's year differs, the image is refreshed in memory and written back if allowed.
  reprecess_ = line_record_year(*image) != z_.year;
  if (reprecess_) {
    refresh_line_image(*image, z_, n);
    write_refreshed(path, *image);
  }
  return true;
}

bool tstars::load_nebulae() {
  const std::filesystem::path path = catalogue_file(dir_, kNebulaFileName);
  auto image = read_whole_file(path, kLargestDataFile);
  if (!image || image->size() < kNebulaRecordSize) return false;
  const std::size_t n = image->size() / kNebulaRecordSize;
  nebulae_.assign(n, tnebelrecord{});
  for (std::size_t i = 0; i < n; ++i) {
    if (!decode_nebula_record(std::string_view(*image).substr(i * kNebulaRecordSize, kNebulaRecordSize),
                              nebulae_[i])) {
      nebulae_.clear();
      damaged_record_ = i + 1;
      return false;
    }
  }
  reprecess_ = nebula_year_byte(*image) != year_byte(z_.year);
  if (reprecess_) {
    refresh_nebula_image(*image, z_);
    write_refreshed(path, *image);
  }
  return true;
}

void tstars::SetPositionsChanged(bool changed) { positions_changed_ = changed; }

void tstars::SetDateAndPlace(const tzeitort& z, bool useaberrat, bool changed) {
  z_ = z;
  useaberrat_ = useaberrat;
  // The frame depends on sidereal time and latitude, so it is rebuilt, and every line point is
  // marked stale so it is repositioned on next access.
  frame_ = observer_frame(z_, azimuth_offset_);
  lines_out_of_date();
  positions_changed_ = changed;
}

void tstars::set_azimuth_origin(tazimutzaehlung origin) {
  azimuth_offset_ = azimuth_offset(origin);
  frame_ = observer_frame(z_, azimuth_offset_);
  lines_out_of_date();
}

void tstars::RecomputePositions(const trecompute_request& request) {
  // Nothing runs unless a change has been flagged.
  if (!positions_changed_) return;
  milky_way_ = request.milky_way;
  outlines_ = request.outlines;
  // Precession must come before positioning because position_stars reads the mean vectors.
  // precess_lines also marks line points stale before ComputeLineHorizon positions them.
  const bool precess = first_pass_ || reprecess_;
  if (precess) precess_stars();
  position_stars(request);
  if (precess) precess_lines();
  if (request.figures || request.boundaries || request.milky_way > 0 || request.outlines) {
    ComputeLineHorizon(request.figures, request.boundaries);
  }
  if (precess) {
    precess_nebulae();
    precess_labels();
  }
  reprecess_ = false;
  position_nebulae(request);
  position_labels();
  first_pass_ = false;
}

void tstars::precess_stars() {
  const double years = years_since(kCatalogueEpoch1950, z_.t);
  for (tsternrecord& s : stars_) {
    const tvektor mean = moved_and_precessed(s.ra_1950, s.dec_1950, s.pm_ra, s.pm_dec, years, z_.precession_j1950);
    const tequatorial date = place_of(mean);
    s.ra_date = float_ra(date.ra);
    s.dec_date = static_cast<float>(date.dec);
    s.mean_x = static_cast<float>(mean.x);
    s.mean_y = static_cast<float>(mean.y);
    s.mean_z = static_cast<float>(mean.z);
  }
}

void tstars::position_stars(const trecompute_request& request) {
  // Once a zone catalogue is in use, stars are positioned only on the first pass.
  if (!first_pass_ && request.zone_catalogue_in_use) return;
  // Later passes touch only stars with magnitude in (previous limit, current limit]. Raising the
  // limit from 600 to 650, for example, positions stars of 6.01 to 6.50 mag. The first pass takes
  // every star up to the limit.
  const int lower = first_pass_ ? INT_MIN : request.previous_star_limit;
  const bool report = request.progress && !request.animation_running;
  const tapparent_transform apparent = apparent_transform(z_, useaberrat_);
  const std::size_t n = stars_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Progress is reported every 6000 stars as a percentage; star 12000 of 24000 gives 50. n is
    // nonzero inside the loop.
    if (report && i % kProgressStep == 0) request.progress(static_cast<int>(i * 100 / n));
    tsternrecord& s = stars_[i];
    if (s.magnitude <= lower || s.magnitude > request.star_limit) continue;
    const tvektor direction = apparent_direction({s.mean_x, s.mean_y, s.mean_z}, apparent);
    if (apparent.active) {
      const tequatorial place = place_of(direction);
      s.ra_apparent = float_ra(place.ra);
      s.dec_apparent = static_cast<float>(place.dec);
    } else {
      // Without aberration the direction is the mean one, and the apparent place is the place of
      // date.
      s.ra_apparent = s.ra_date;
      s.dec_apparent = s.dec_date;
    }
    store_horizontal(s, horizontal_place(direction, frame_));
  }
}

void tstars::precess_lines() {
  for (tline_point& p : lines_) precess_to_date(p, z_.precession_j1950);
  lines_out_of_date();
}

void tstars::lines_out_of_date() {
  if (++line_frame_ == 0) {  // after 2^32 changes: no point may look current by chance
    std::fill(line_frames_.begin(), line_frames_.end(), 0);
    line_frame_ = 1;
  }
}

void tstars::position_line_point(std::size_t index) {
  tline_point& p = lines_[index];
  store_horizontal(p, horizontal_place(tequatorial{p.ra_date, p.dec_date}, frame_));
  // Stamping the current generation marks the point as current until lines_out_of_date advances
  // the counter.
  line_frames_[index] = line_frame_;
}

void tstars::ComputeLineHorizon(bool figures, bool boundaries) {
  const tline_range range = line_horizon_range(figures, boundaries, milky_way_, outlines_, lines_.size());
  // Range numbers are 1-based and inclusive.
  for (std::size_t number = range.first; number <= range.last; ++number) position_line_point(number - 1);
}

const tline_point& tstars::line_point_horizontal(std::size_t number) {
  // number is 1-based; a point whose stamp differs from the current generation is repositioned
  // first.
  if (line_frames_[number - 1] != line_frame_) position_line_point(number - 1);
  return lines_[number - 1];
}

void tstars::precess_nebulae() {
  for (tnebelrecord& o : nebulae_) precess_to_date(o, z_.precession_j1950);
}

void tstars::precess_labels() {
  for (tconstellation_label& l : labels_) {
    const tequatorial date = place_of(transformed(z_.precession_j1950, polar_to_cartesian(l.ra_1950, l.dec_1950, 1.0)));
    // Labels keep only whole degrees, so their horizontal place is computed from the truncated
    // place.
    l.ra_date = truncated_degrees<std::uint16_t>(date.ra);
    l.dec_date = truncated_degrees<std::int8_t>(date.dec);
  }
}

void tstars::position_nebulae(const trecompute_request& request) {
  for (tnebelrecord& o : nebulae_) {
    // Nebulae use the same half-open magnitude window as the stars, but without a first-pass
    // exception.
    if (o.magnitude <= request.previous_nebula_limit || o.magnitude > request.nebula_limit) continue;
    store_horizontal(o, horizontal_place(tequatorial{o.ra_date, o.dec_date}, frame_));
  }
}

void tstars::position_labels() {
  for (tconstellation_label& l : labels_) {
    store_horizontal(l, horizontal_place(tequatorial{double(l.ra_date), double(l.dec_date)}, frame_));
  }
}

bool tstars::may_write(const std::filesystem::path& path) const {
  // The folder the file really lives in decides, not the folder of a link;
  // a write-protected file keeps its bytes even in a writable folder.
  const std::filesystem::path file = final_link_target(path);
  if (file_is_write_protected(file)) return false;
  const std::filesystem::path folder = file.parent_path();
  // An injected folder_writable_ check, when set, takes the place of folder_is_writable.
  return folder_writable_ ? folder_writable_(folder) : folder_is_writable(folder);
}

bool tstars::write_refreshed(const std::filesystem::path& path, const std::string& image) {
  // Nothing is written unless setup.check_year allowed cache rewrites and the file may be written.
  // The notice is sent at most once per load, before the first write.
  if (!rewrite_caches_ || !may_write(path)) return false;
  if (!refresh_notice_given_ && on_refresh_) on_refresh_();
  refresh_notice_given_ = true;
  return write_file_atomically(path, image);
}

bool tstars::RefreshStarFile(const tzeitort& z) {
  const std::filesystem::path path = catalogue_file(dir_, kStarFileName);
  if (!may_write(path)) return false;
  auto image = read_whole_file(path, kLargestDataFile);
  if (!image || image->size() < kStarRecordSize) return false;
  refresh_star_image(*image, z);
  const bool written = write_refreshed(path, *image);
  // The image is kept even when the write fails, so load_star_tail still decodes the refreshed
  // places.
  refreshed_star_image_ = std::move(*image);
  return written;
}

}  // namespace sdro
