// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/lunar_formations.h"

#include <algorithm>
#include <cmath>

#include "astro/binary_io.h"
#include "astro/cp1252.h"

namespace sdro {

namespace {

// The crater name is a fixed 20-byte field. A mare name has at most 23 characters inside the
// 24-byte length-prefixed field described in the header.
constexpr std::size_t kCraterNameField = 20;
constexpr std::size_t kMareNameCapacity = 23;
/// Larger than any crater of the Moon (South Pole–Aitken is 2500 km).
constexpr float kLargestCrater = 3000.0f;

// Rejects NaN and infinite values. Longitude is allowed up to ±360°, not only ±180°.
bool on_the_moon(float longitude, float latitude) {
  return std::isfinite(longitude) && std::isfinite(latitude) && std::fabs(longitude) <= 360.0f &&
         std::fabs(latitude) <= 90.0f;
}

// Every record is read from a seek to its own start, so a reader that uses fewer bytes than the
// record size (a mare point reads 9 of its 12) cannot shift the next record. Bytes after the last
// whole record count only as trailing_bytes. Each whole record ends up either in `records` or in
// `rejected`.
template <class Record, class Read>
tlunar_file<Record> read_records(std::string_view bytes, std::size_t size, Read read) {
  tlunar_file<Record> out;
  const std::size_t n = bytes.size() / size;
  out.trailing_bytes = bytes.size() % size;
  out.records.reserve(n);
  tbytereader r(bytes);
  for (std::size_t i = 0; i < n; ++i) {
    r.seek(i * size);
    Record record;
    if (read(r, record) && r.ok()) {
      out.records.push_back(std::move(record));
    } else {
      ++out.rejected;
    }
  }
  return out;
}

}  // namespace

tlunar_file<tcrater> read_craters(std::string_view bytes) {
  auto out = read_records<tcrater>(bytes, kCraterRecordSize, [](tbytereader& r, tcrater& c) {
    // Turns the file's west-positive longitude into east positive. The range check that follows is
    // the same for either sign.
    c.longitude = -r.f32();  // stored west positive
    c.latitude = r.f32();
    c.diameter = r.f32();
    c.name = cp1252_to_utf8(r.fixed_string(kCraterNameField));
    return on_the_moon(c.longitude, c.latitude) && std::isfinite(c.diameter) && c.diameter >= 0.0f &&
           c.diameter <= kLargestCrater;
  });
  // Stable sort with the name as tie-break, so craters of equal diameter come out in name order
  // whatever their order in the file. For example, two 100 km craters "B" and "A" give "A" first.
  std::stable_sort(out.records.begin(), out.records.end(), [](const tcrater& a, const tcrater& b) {
    return a.diameter != b.diameter ? a.diameter > b.diameter : a.name < b.name;
  });
  return out;
}

tlunar_file<tmare_point> read_mare_outlines(std::string_view bytes) {
  return read_records<tmare_point>(bytes, kMarePointSize, [](tbytereader& r, tmare_point& p) {
    p.longitude = r.f32();
    p.latitude = r.f32();
    p.starts_outline = r.u8() != 0;
    return on_the_moon(p.longitude, p.latitude);
  });
}

tlunar_file<tmare_name> read_mare_names(std::string_view bytes) {
  return read_records<tmare_name>(bytes, kMareNameSize, [](tbytereader& r, tmare_name& m) {
    m.longitude = r.f32();
    m.latitude = r.f32();
    m.name = cp1252_to_utf8(r.short_string(kMareNameCapacity));
    return on_the_moon(m.longitude, m.latitude);
  });
}

}  // namespace sdro
