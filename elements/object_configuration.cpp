// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/object_configuration.h"

#include "astro/file_io.h"
#include "elements/element_names.h"

namespace sdro {
namespace {

/// Object configurations hold at most the table's 32000 entries.
constexpr std::size_t kMaxConfigurationBytes = std::size_t(64) << 20;

// Cuts the bytes into records of `size` bytes from the start, so a trailing partial record is
// dropped by the loop condition. A record is skipped when decode fails, the fault text is
// non-empty or the name is empty. Each list keeps the file's order.
template <class R, class Decode, class Fault>
std::optional<tobject_configuration<R>> read_configuration(const std::filesystem::path& file, std::size_t size,
                                                           Decode decode, Fault fault) {
  // nullopt covers both a file that cannot be read and one over the 64 MiB cap.
  const auto bytes = read_whole_file(file, kMaxConfigurationBytes);
  if (!bytes) return std::nullopt;
  tobject_configuration<R> c;
  const std::string_view all(*bytes);
  for (std::size_t k = 0; k + size <= all.size(); k += size) {
    auto r = decode(all.substr(k, size));
    if (!r || !fault(*r).empty() || r->name.empty()) continue;
    (r->displayed ? c.displayed : c.available).push_back(std::move(*r));
  }
  return c;
}

// Each record is copied, so its flag can be set without changing c. Writing the available records
// first and then the displayed ones lets read_configuration rebuild the same two lists.
template <class R, class Encode>
bool write_configuration(const std::filesystem::path& file, const tobject_configuration<R>& c, Encode encode) {
  std::string out;
  for (R r : c.available) {
    r.displayed = false;
    out += encode(r);
  }
  for (R r : c.displayed) {
    r.displayed = true;
    out += encode(r);
  }
  return write_file_atomically(file, out);
}

}  // namespace

std::optional<tasteroid_configuration> read_asteroid_configuration(const std::filesystem::path& file) {
  auto c = read_configuration<tasteroid_elements>(file, kAsteroidRecordSize, decode_asteroid_record, asteroid_fault);
  if (c) {
    // Only asteroid names are normalised after reading; comet names are kept as decoded.
    for (auto* list : {&c->available, &c->displayed})
      for (auto& e : *list) e.name = normalize_asteroid_name(e.name);
  }
  return c;
}

std::optional<tcomet_configuration> read_comet_configuration(const std::filesystem::path& file) {
  return read_configuration<tcomet_elements>(file, kCometRecordSize, decode_comet_record, comet_fault);
}

bool write_asteroid_configuration(const std::filesystem::path& file, const tasteroid_configuration& c) {
  return write_configuration(file, c, encode_asteroid_record);
}

bool write_comet_configuration(const std::filesystem::path& file, const tcomet_configuration& c) {
  return write_configuration(file, c, encode_comet_record);
}

}  // namespace sdro
