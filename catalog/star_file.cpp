// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/star_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "astro/binary_io.h"
#include "astro/cp1252.h"
#include "astro/precession.h"
#include "catalog/file_range.h"
#include "catalog/record_checks.h"
#include "catalog/sky_places.h"

namespace sdro {
namespace {

// Reads and maintains the star file. It works out how many of the faintest-first records each
// loading level keeps, decodes the bright tail into memory, and rewrites cached places in a
// whole-file image. open_star_file must run first: it builds the level table by bisection over
// magnitudes probed on disk. load_star_tail then decodes only the records from the level's first
// record to the end, from a refreshed image when one is given.
constexpr std::size_t kMagnitudeOffset = 24;
constexpr std::size_t kYearOffset = 37;
constexpr std::size_t kDesignationCapacity = 8;

// Level 50 maps to index 0 and 119 to index 69.
std::size_t level_index(int level) { return static_cast<std::size_t>(level - kLowestLevel); }

// Index of the first record (0-based) not fainter than `limit` hundredths in a
// file sorted faintest first.
std::size_t first_not_fainter(std::size_t n, std::int32_t limit,
                              const std::function<std::int32_t(std::size_t)>& magnitude) {
  std::size_t lo = 0;
  std::size_t hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    // Magnitudes fall along the file, so every record before the answer is fainter than the limit.
    // For example, magnitudes 700, 650, 600, 550 with limit 600 give 2.
    if (magnitude(mid) > limit) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Reads the magnitude field of single records of an open file.
class tmagnitude_probe {
 public:
  explicit tmagnitude_probe(const std::filesystem::path& path) : in_(path, std::ios::binary) {}
  std::int32_t operator()(std::size_t i) {
    char b[4] = {0, 0, 0, 0};
    // A read past the end sets the stream's fail and eof bits, which would make later seeks fail;
    // clear resets them. Bytes that a short read leaves unread stay zero.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(i * kStarRecordSize + kMagnitudeOffset));
    in_.read(b, 4);
    tbytereader r(std::string_view(b, 4));
    return r.i32();
  }

 private:
  std::ifstream in_;
};

}  // namespace

int tstar_levels::clamp(int level) const { return std::clamp(level, kLowestLevel, max_level); }

std::size_t tstar_levels::first_record(int level) const {
  const int m = clamp(level);
  // At the maximum level the whole file is loaded. Otherwise, with N = 1000 and 300 stars at the
  // level, loading starts at record 701 and stars_at gives 300.
  if (m >= max_level) return 1;
  return record_count - counts[level_index(m)] + 1;
}

tstar_levels star_levels(std::size_t n, const std::function<std::int32_t(std::size_t)>& magnitude) {
  tstar_levels levels;
  levels.record_count = n;
  levels.max_level = kHighestLevel;
  std::size_t previous = 0;
  for (int m = kLowestLevel; m <= kHighestLevel; ++m) {
    // Levels are in tenths and magnitudes in hundredths, so level 60 compares against 600 (6.0
    // mag). count is the number of records from the bisection result to the end.
    const std::size_t count = n - first_not_fainter(n, m * 10, magnitude);
    previous = std::max(previous, count);  // an unsorted file still gives a rising table
    levels.counts[level_index(m)] = previous;
  }
  for (int m = kLowestLevel; m <= kHighestLevel; ++m) {
    // The first level whose count reaches N becomes max_level; if none does, max_level stays 119.
    if (levels.counts[level_index(m)] >= n) {
      levels.max_level = m;
      break;
    }
  }
  return levels;
}

bool decode_star_record(std::string_view record, tsternrecord& star) {
  tbytereader r(record);
  const float ra_date = r.f32();
  const float dec_date = r.f32();
  const float ra_1950 = r.f32();
  const float dec_1950 = r.f32();
  const float pm_ra = r.f32();
  const float pm_dec = r.f32();
  const std::int32_t magnitude = r.i32();
  const std::string name = r.short_string(kDesignationCapacity);
  // Every field is checked before star is written, so a rejected record leaves the caller's record
  // unchanged.
  if (!r.ok() || !valid_place(ra_date, dec_date) || !valid_place(ra_1950, dec_1950) ||
      !valid_proper_motion(pm_ra) || !valid_proper_motion(pm_dec) || !valid_magnitude(magnitude)) {
    return false;
  }
  star = tsternrecord{};
  star.ra_date = float_ra(ra_date);
  star.dec_date = dec_date;
  // The mean vector is built from the float-reduced α, so it agrees with the stored place.
  // Apparent places start equal to the mean place until position_stars overwrites them.
  const tvektor mean = polar_to_cartesian(star.ra_date, star.dec_date, 1.0);
  star.mean_x = static_cast<float>(mean.x);
  star.mean_y = static_cast<float>(mean.y);
  star.mean_z = static_cast<float>(mean.z);
  star.ra_apparent = star.ra_date;
  star.dec_apparent = dec_date;
  star.ra_1950 = float_ra(ra_1950);
  star.dec_1950 = dec_1950;
  star.pm_ra = pm_ra;
  star.pm_dec = pm_dec;
  star.magnitude = magnitude;
  star.designation = cp1252_to_utf8(name);
  return true;
}

int cached_year_byte(std::string_view record) {
  // A record too short to hold the year byte gives −1, which differs from every year_byte result
  // (0..255).
  return record.size() > kYearOffset ? static_cast<unsigned char>(record[kYearOffset]) : -1;
}

// The double modulo keeps years before 1900 within 0..255: 2024 gives 124 and 1890 gives 246.
std::uint8_t year_byte(int year) { return static_cast<std::uint8_t>(((year - 1900) % 256 + 256) % 256); }

tstar_file open_star_file(const std::filesystem::path& path, int level) {
  tstar_file file;
  const auto size = catalogue_file_size(path);
  // A trailing partial record is ignored. With no complete record, or a failed first read, status
  // stays missing_or_empty.
  const std::size_t n = size ? static_cast<std::size_t>(*size / kStarRecordSize) : 0;
  const auto first = n > 0 ? read_file_range(path, 0, kStarRecordSize) : std::nullopt;
  if (!first) return file;
  tmagnitude_probe probe(path);
  // The probe is captured by reference and lives until star_levels returns; each bisection step
  // costs one seek and a 4-byte read.
  file.levels = star_levels(n, [&probe](std::size_t i) { return probe(i); });
  file.level = file.levels.clamp(level);
  file.cached_year_byte = cached_year_byte(*first);
  file.status = tstar_file_status::ok;
  return file;
}

void load_star_tail(const std::filesystem::path& path, tstar_file& file, const std::string* image) {
  const std::size_t first = file.levels.first_record(file.level);
  const std::size_t count = file.levels.stars_at(file.level);
  // first is 1-based, hence the −1: record 701 starts at byte 28000.
  const std::size_t offset = (first - 1) * kStarRecordSize;
  std::optional<std::string> tail;
  // The image is used only when it covers the whole tail; otherwise the tail is read from disk.
  if (image && image->size() >= offset + count * kStarRecordSize) {
    tail = image->substr(offset, count * kStarRecordSize);
  } else {
    tail = read_file_range(path, offset, count * kStarRecordSize);
  }
  file.stars.clear();
  if (!tail) {
    file.status = tstar_file_status::missing_or_empty;
    return;
  }
  file.stars.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view rec(tail->data() + i * kStarRecordSize, kStarRecordSize);
    if (!decode_star_record(rec, file.stars[i])) {
      file.stars.clear();
      file.status = tstar_file_status::damaged;
      // The number is 1-based within the whole file, not within the tail.
      file.damaged_record = first + i;
      return;
    }
  }
  file.stars.shrink_to_fit();
}

void refresh_star_image(std::string& image, const tzeitort& z) {
  // This follows the same path as precess_stars: each star is moved by its proper motion from the
  // 1950 epoch, then precessed to T.
  const tdrehmatrix precession = precession_matrix_equatorial(z.t, kCatalogueEpoch1950);
  const double years = years_since(kCatalogueEpoch1950, z.t);
  const std::uint8_t year = year_byte(z.year);
  const std::size_t n = image.size() / kStarRecordSize;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = i * kStarRecordSize;
    tsternrecord star;
    if (!decode_star_record(std::string_view(image).substr(at, kStarRecordSize), star)) continue;
    const tequatorial date =
        place_of(moved_and_precessed(star.ra_1950, star.dec_1950, star.pm_ra, star.pm_dec, years, precession));
    // Only bytes 0–7 (the cached α and δ of date) and the year byte change.
    patch_f32(image, at, float_ra(date.ra));
    patch_f32(image, at + 4, static_cast<float>(date.dec));
    patch_u8(image, at + kYearOffset, year);
  }
}

}  // namespace sdro
