// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/line_file.h"

#include <algorithm>

#include "astro/binary_io.h"
#include "astro/precession.h"
#include "catalog/file_range.h"
#include "catalog/record_checks.h"
#include "catalog/sky_places.h"

namespace sdro {
namespace {

// The header's layout puts the year at byte 24. Both line_record_year and refresh_line_image use
// this one offset.
constexpr std::size_t kYearOffset = 24;

// Inclusive bounds of one block of the line table, as 1-based point numbers.
struct tblock_bounds {
  std::size_t first;
  std::size_t last;  // 0: to the last point
};

// Indexed by the value of tline_block, so the rows must stay in the enum's order, from
// zodiac_figures to outlines.
constexpr tblock_bounds kBlocks[] = {
    {1, 118}, {119, 577}, {578, 6718}, {6719, 7409}, {7410, 7829}, {7830, 8571}, {8572, 8921}, {8922, 0},
};

}  // namespace

// The trailing i32 read is there only so that r.ok() fails on a record shorter than 28 bytes.
// `point` is reset and written only on success, so a bad record leaves the caller's point as it
// was.
bool decode_line_record(std::string_view record, tline_point& point) {
  tbytereader r(record);
  const tplace_and_vector place = read_place_and_vector(r);
  const std::uint8_t pen = r.u8();
  r.skip(3);
  r.i32();
  if (!r.ok() || !place.valid()) return false;
  point = tline_point{};
  take_place_and_vector(point, place);
  point.pen = pen;
  return true;
}

// Gives 0 when the record is too short to hold the year.
std::int32_t line_record_year(std::string_view record) {
  tbytereader r(record);
  r.seek(kYearOffset);
  const std::int32_t year = r.i32();
  return r.ok() ? year : 0;
}

// Point number 0 does not exist, so `first` is raised to 1, and `last` is cut to the points
// present and to the table's capacity. For example, with 9000 points the outlines block {8922, 0}
// becomes 8922..9000. With 100 points, other_figures {119, 577} becomes 119..100, which is empty.
tline_range clamped_line_range(std::size_t first, std::size_t last, std::size_t count) {
  tline_range r;
  r.first = std::max<std::size_t>(first, 1);
  r.last = std::min(last, std::min(count, kLineCapacity));
  return r;
}

tline_range line_block_range(tline_block block, std::size_t count) {
  const tblock_bounds& b = kBlocks[static_cast<int>(block)];
  return clamped_line_range(b.first, b.last == 0 ? count : b.last, count);
}

tline_range line_horizon_range(bool figures, bool boundaries, int milky_way, bool outlines,
                               std::size_t count) {
  const std::size_t first = figures ? 1 : 578;
  std::size_t last = boundaries ? 6718 : 577;
  // Index 0 is never used. A level outside 1..4 keeps the end that `boundaries` chose. For
  // example, with figures off, boundaries on and level 2, the range is 578..8571.
  constexpr std::size_t kMilkyWayEnd[] = {0, 7409, 8571, 8571, 8921};
  if (milky_way >= 1 && milky_way <= 4) last = kMilkyWayEnd[milky_way];
  if (outlines) last = count;
  return clamped_line_range(first, last, count);
}

void refresh_line_image(std::string& image, const tzeitort& z, std::size_t count) {
  // The precession matrix from 1950.0 to T is built once and then applied to every record.
  const tdrehmatrix precession = precession_matrix_equatorial(z.t, kCatalogueEpoch1950);
  // Only whole records are refreshed, and no more than `count` of them.
  const std::size_t n = std::min(image.size() / kLineRecordSize, count);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = i * kLineRecordSize;
    tline_point point;
    if (!decode_line_record(std::string_view(image).substr(at, kLineRecordSize), point)) continue;
    const tequatorial date = place_of(transformed(precession, {point.x1950, point.y1950, point.z1950}));
    // Only α, δ and the year are rewritten. The vector and the pen keep their bytes, so refreshing
    // twice for the same instant gives the same image.
    patch_f32(image, at, float_ra(date.ra));
    patch_f32(image, at + 4, static_cast<float>(date.dec));
    patch_i32(image, at + kYearOffset, z.year);
  }
}

}  // namespace sdro
