// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/user_labels.h"

#include <cmath>

#include "astro/binary_io.h"
#include "astro/cp1252.h"
#include "astro/file_io.h"
#include "astro/language.h"

namespace sdro {

namespace {

// Far beyond any real database (about 3.8 million labels): a guard against
// reading some huge foreign file whole.
constexpr std::size_t kLargestLabelFile = std::size_t(1) << 30;

// Accepts only finite values with ra in [0, 360] and dec in [-90, 90], both ends included. For
// example, dec 91 or ra -1 fails.
bool position_in_range(double ra, double dec) {
  return std::isfinite(ra) && std::isfinite(dec) && ra >= 0.0 && ra <= 360.0 && dec >= -90.0 && dec <= 90.0;
}

// Fields are read in layout order. The reserved bytes are kept as read, so encode_label_file
// writes them back unchanged. If the reader runs past the end, the caller sees it through r.ok().
tlabel read_record(tbytereader& r) {
  tlabel l;
  l.ra = r.f64();
  l.dec = r.f64();
  l.text = cp1252_to_utf8(r.short_string(kLabelTextCapacity));
  l.marker = r.u8() != 0;
  for (auto& b : l.reserved) b = r.u8();
  return l;
}

// The result carries no labels. A record value of 0 means that no record is at fault.
tlabel_file_result failure(tlabel_file_status status, std::size_t record = 0) {
  tlabel_file_result result;
  result.status = status;
  result.record = record;
  return result;
}

}  // namespace

tlabel_file_result parse_label_file(std::string_view bytes) {
  // An empty input and the exact header both give the default result: ok with no labels.
  if (bytes.empty() || bytes == kLabelFileHeader) return {};
  // Input shorter than a record is too_short only if it matches the start of the header. For
  // example, the header plus 100 bytes (131 in all) is too_short, while 13 foreign bytes are
  // bad_header.
  if (bytes.size() < kLabelRecordSize) {
    // The header alone or a prefix of it followed by nothing is still not a
    // database: keep the file, it may be something else the user needs.
    return failure(bytes.substr(0, kLabelFileHeader.size()) == kLabelFileHeader.substr(0, bytes.size())
                       ? tlabel_file_status::too_short
                       : tlabel_file_status::bad_header);
  }
  // Longer input must begin with the exact header.
  if (bytes.substr(0, kLabelFileHeader.size()) != kLabelFileHeader) return failure(tlabel_file_status::bad_header);
  const std::size_t body = bytes.size() - kLabelFileHeader.size();
  const std::size_t count = body / kLabelRecordSize;
  // Leftover bytes mean the last record is cut, and count + 1 is its 1-based number. For example,
  // a body of 283 bytes gives count 1, so record 2 is reported.
  if (body % kLabelRecordSize != 0) return failure(tlabel_file_status::truncated, count + 1);
  tlabel_file_result result;
  result.labels.reserve(count);
  tbytereader r(bytes);
  // Skips the header so the first read lands on record 1.
  r.seek(kLabelFileHeader.size());
  for (std::size_t i = 0; i < count; ++i) {
    tlabel l = read_record(r);
    // Reading stops at the first bad record and returns only the failure, so a damaged file never
    // yields part of its labels.
    if (!r.ok()) return failure(tlabel_file_status::truncated, i + 1);
    if (!position_in_range(l.ra, l.dec)) return failure(tlabel_file_status::bad_record, i + 1);
    result.labels.push_back(std::move(l));
  }
  return result;
}

std::string encode_label_file(const std::vector<tlabel>& labels) {
  // An empty list gives no bytes at all. parse_label_file reads that back as an empty database.
  if (labels.empty()) return {};
  tbytewriter w;
  w.bytes(kLabelFileHeader);
  for (const tlabel& l : labels) {
    w.f64(l.ra);
    w.f64(l.dec);
    // utf8_prefix limits the text to the field's capacity before it is converted to Windows-1252,
    // so a 300-character ASCII text is written as 255 characters.
    w.short_string(utf8_to_cp1252(utf8_prefix(l.text, kLabelTextCapacity)), kLabelTextCapacity);
    w.u8(l.marker ? 1 : 0);
    for (const std::uint8_t b : l.reserved) w.u8(b);
  }
  return w.take();
}

tlabel_file_result load_labels(tlabellist& list) {
  std::error_code ec;
  // The existence check comes first, so an absent file is reported as missing rather than
  // unreadable.
  if (!std::filesystem::exists(list.file, ec)) return failure(tlabel_file_status::missing);
  // The read is capped at kLargestLabelFile.
  const auto bytes = read_whole_file(list.file, kLargestLabelFile);
  if (!bytes) return failure(tlabel_file_status::unreadable);
  tlabel_file_result result = parse_label_file(*bytes);
  // The labels are copied, not moved, because the returned result also carries them. Any status
  // other than ok leaves the list untouched.
  if (result.status == tlabel_file_status::ok) list.labels = result.labels;
  return result;
}

bool save_labels(const tlabellist& list) {
  // An empty path returns false before anything touches the disk.
  if (list.file.empty()) return false;
  return write_file_atomically(list.file, encode_label_file(list.labels));
}

// Gives an empty string for ok. The record number appears only in the messages for truncated and
// bad_record.
std::string label_file_problem(const std::filesystem::path& file, const tlabel_file_result& result) {
  const std::string name = file.string();
  const std::string record = std::to_string(result.record);
  switch (result.status) {
    case tlabel_file_status::ok:
      return {};
    case tlabel_file_status::missing:
      return name + std::string(tr(" wurde nicht gefunden.", " not found."));
    case tlabel_file_status::unreadable:
      return name + std::string(tr(" kann nicht gelesen werden.", " cannot be read."));
    case tlabel_file_status::too_short:
      return name + std::string(tr(" ist zu kurz für eine Datenbank mit benutzerdefinierten Beschriftungen.",
                                   " is too short for a database of user defined labels."));
    case tlabel_file_status::bad_header:
      return name + ": " +
             std::string(tr("Dies ist keine Sidaro 3.0 Datei mit benutzerdefinierten Beschriftungen",
                            "This is no Sidaro 3.0 File with User defined Labels"));
    case tlabel_file_status::truncated:
      return name + std::string(tr(" endet mitten in Eintrag ", " ends inside record ")) + record + ".";
    case tlabel_file_status::bad_record:
      return name + std::string(tr(": Eintrag ", ": record ")) + record +
             std::string(tr(" hat eine Position außerhalb des gültigen Bereichs.", " has a position out of range."));
  }
  // Reached only for a status value outside the listed enumerators.
  return {};
}

}  // namespace sdro
