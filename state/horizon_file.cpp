// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/horizon_file.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "astro/binary_io.h"
#include "astro/file_io.h"
#include "astro/language.h"
#include "astro/text_format.h"

namespace sdro {
namespace {

/// Anything larger than this is no horizon file and is not read at all.
constexpr std::size_t kReadLimit = 1 << 16;

// Builds the full user message from the file name, the reason and the note that the horizon is
// unchanged, with each piece in the current language through tr.
std::string refused(std::string_view name, std::string_view reason) {
  std::string text(tr("Die Horizontdatei „", "The horizon file \""));
  text += name;
  text += tr("“ wurde nicht geladen: ", "\" was not loaded: ");
  text += reason;
  text += tr(". Der lokale Horizont bleibt unverändert.", ". The local horizon stays as it was.");
  return text;
}

/// Why the bytes are no horizon file, or nothing when their size fits.
std::optional<std::string> size_problem(std::size_t size) {
  // The tests run in this order: empty, longer than 2888 bytes, not a multiple of 8. For example,
  // 2896 bytes is refused as too long, 100 bytes as damaged (100 % 8 = 4), and 800 bytes passes as
  // 100 altitudes.
  if (size == 0) return std::string(tr("die Datei ist leer", "the file is empty"));
  if (size > kHorizonFileSize) {
    return std::string(tr("sie ist mit ", "it is ")) + std::to_string(size) +
           std::string(tr(" Bytes länger als eine Horizontbeschreibung (2888 Bytes)",
                          " bytes long, longer than a horizon definition (2888 bytes)"));
  }
  if (size % 8 != 0) {
    return std::string(tr("sie ist beschädigt: ", "it is damaged: ")) + std::to_string(size) +
           std::string(tr(" Bytes sind keine ganze Zahl von Höhenwerten zu 8 Bytes",
                          " bytes are no whole number of 8-byte altitudes"));
  }
  return std::nullopt;
}

// NaN and the infinities get their own text, so format_readable is only ever given finite values
// here.
std::string value_text(double v) {
  if (std::isnan(v)) return std::string(tr("keine Zahl", "not a number"));
  if (std::isinf(v)) return v > 0 ? "+∞" : "−∞";
  return format_readable(v);
}

}  // namespace

// Both ends are inclusive, so 0 and 88 are accepted; NaN fails isfinite.
bool usable_horizon_altitude(double altitude) {
  return std::isfinite(altitude) && altitude >= kLowestHorizon && altitude <= kHighestHorizon;
}

// The size is checked before any byte is read, so the loop reads only whole doubles within the
// bytes.
thorizon_read decode_horizon_file(std::string_view bytes, const thorizon_profile& current, std::string_view name) {
  thorizon_read out;
  if (const auto problem = size_problem(bytes.size())) {
    out.message = refused(name, *problem);
    return out;
  }
  // Works on a copy of current, so a short file changes only azimuths 0 to count−1. The copy is
  // returned only when every value passes, so a single bad value leaves the caller's profile as it
  // was.
  thorizon_profile profile = current;
  tbytereader reader(bytes);
  const std::size_t count = bytes.size() / 8;
  for (std::size_t i = 0; i < count; ++i) {
    const double v = reader.f64();
    if (!usable_horizon_altitude(v)) {
      out.message = refused(name, std::string(tr("die Höhe bei Azimut ", "the altitude at azimuth ")) +
                                      std::to_string(i) + "° (" + value_text(v) + ")" +
                                      std::string(tr(" liegt nicht zwischen 0° und 88°", " is not between 0° and 88°")));
      return out;
    }
    profile[i] = v;
  }
  // Entry 360 is overwritten with entry 0 even when a full 361-value file gave it a different
  // value, which keeps the profile closed.
  profile[kHorizontprofilCount - 1] = profile[0];
  // ok is taken from the reader's own state, not assumed; the profile is filled in either way.
  out.ok = reader.ok();
  out.profile = profile;
  return out;
}

thorizon_read read_horizon_file(const std::filesystem::path& path, const thorizon_profile& current) {
  std::error_code ec;
  const std::string name = path.string();
  // The error_code overloads keep these checks from throwing. A folder and a missing file each get
  // their own message.
  if (std::filesystem::is_directory(path, ec)) {
    return {false, {}, refused(name, tr("das ist ein Ordner", "it is a folder"))};
  }
  if (!std::filesystem::exists(path, ec)) {
    return {false, {}, refused(name, tr("die Datei gibt es nicht", "the file does not exist"))};
  }
  // Reading stops at 64 KiB. A file between 2889 bytes and that limit is read and then refused by
  // size_problem, with its size named in the message.
  const std::optional<std::string> bytes = read_whole_file(path, kReadLimit);
  if (!bytes) {
    return {false, {}, refused(name, tr("sie ist nicht lesbar oder viel zu groß", "it cannot be read or is far too large"))};
  }
  return decode_horizon_file(*bytes, current, name);
}

// Writes entries 0 to 359 and then entry 0 again in place of 360. The file is therefore always 361
// doubles (2888 bytes) and closed, whatever entry 360 of the profile holds.
std::string horizon_file_bytes(const thorizon_profile& profile) {
  tbytewriter w;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) w.f64(profile[i]);
  w.f64(profile[0]);
  return w.take();
}

std::string write_horizon_file(const std::filesystem::path& path, const thorizon_profile& profile) {
  // An empty string means the file was written. The message lists possible causes, not the actual
  // one.
  if (write_file_atomically(path, horizon_file_bytes(profile))) return {};
  std::string text(tr("Die Horizontbeschreibung konnte nicht nach „", "The local horizon could not be saved to \""));
  text += path.string();
  text += tr("“ gespeichert werden (schreibgeschützt, Ordner fehlt oder Datenträger voll).",
             "\" (write-protected, no such folder, or the disk is full).");
  return text;
}

}  // namespace sdro
