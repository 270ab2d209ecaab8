// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/element_tables.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "astro/file_io.h"
#include "astro/language.h"
#include "elements/asteroid_formats.h"
#include "elements/builtin_elements.h"
#include "elements/comet_formats.h"
#include "elements/element_names.h"
#include "elements/element_text.h"

namespace sdro {
namespace {

/// Element files larger than this are not read (a guard against foreign files).
constexpr std::size_t kMaxElementFileBytes = std::size_t(512) << 20;

// Upper-cases byte by byte, which is enough for the ASCII extensions and file names compared in
// this file.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Includes the dot and is upper-cased, so "ceres.csv" is compared as ".CSV".
std::string extension_of(const std::filesystem::path& file) { return upper(file.extension().string()); }

/// The key without any number: "(1)ceres" → "()ceres" → "ceres".
std::string letters_only(const std::string& key) {
  std::string s;
  for (char c : key)
    if (!(c >= '0' && c <= '9') && c != '(' && c != ')') s += c;
  return s;
}

// Joins every digit of the key: "c/2020f3" gives "20203".
std::string digits_only(const std::string& key) {
  std::string s;
  for (char c : key)
    if (c >= '0' && c <= '9') s += c;
  return s;
}

/// Applies a reader's result to a table: on success the entries, else the
/// built-in list; the notices for the user when reporting.
template <class R, class Table>
tload_outcome finish(Table& table, tread_result<R> read, const std::filesystem::path& file, int format, bool report,
                     long record) {
  // On failure the table falls back to the built-in list, `ok` stays false and the outcome keeps
  // its default format.
  tload_outcome out;
  const std::string name = file.string();
  if (read.ok) {
    table.assign(std::move(read.records), name, false, format);
    table.set_datensatznummer(record);
    out.ok = true;
    out.format = format;
    if (report) out.notices = std::move(read.notices);
    return out;
  }
  table.LoadBuiltIn();
  if (report) {
    // A reader's own error text is preferred; the general invalid-format text is used only when
    // the reader left it empty.
    out.notices.push_back({read.error.empty() ? invalid_format_text(name) : read.error, std::string(), true});
  }
  return out;
}

bool write(const std::filesystem::path& file, const std::string& bytes) { return write_file_atomically(file, bytes); }

/// The beginning of a file, enough for the MPCORB preamble and header.
constexpr std::size_t kHeadBytes = std::size_t(128) << 10;

/// Up to `kHeadBytes` from the start of the file; empty when it cannot be read.
std::string file_head(const std::filesystem::path& file) {
  // Reads at most 128 KiB; a shorter file is cut to what was read, and a file that cannot be
  // opened gives an empty head.
  std::ifstream in(file, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  if (!in) return {};
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// Matches the whole file name, in any case, so it works whatever the file's content.
bool named_mpcorb_critical_list(const std::filesystem::path& file) {
  return upper(file.filename().string()) == "MPCORBCR.DAT";
}

}  // namespace

// Tries four searches in turn and returns the first hit in table order: an exact key, the same
// letters (and digits, if the query has any), a bare number, and a designation prefix. "Ceres" has
// the key "ceres"; it is not equal to "(1)ceres", but the letters of both are "ceres" and the
// query has no digits, so the second search finds it.
template <class R>
const R* telement_table<R>::find(std::string_view query) const {
  const std::string key = element_name_key(query);
  if (key.empty()) return nullptr;
  for (const auto& e : entries_)
    if (element_name_key(e.name) == key) return &e;
  const std::string letters = letters_only(key), digits = digits_only(key);
  if (!letters.empty()) {
    for (const auto& e : entries_) {
      const std::string k = element_name_key(e.name);
      if (letters_only(k) == letters && (digits.empty() || digits_only(k) == digits)) return &e;
    }
  }
  if (!digits.empty() && letters.empty()) {
    // A number alone: the asteroid with that number in parentheses or in front.
    for (const auto& e : entries_) {
      const std::string k = element_name_key(e.name);
      // For the query "1", the key "(1)ceres" matches through its "(1)". A key starting "12…"
      // begins with "1", but it is rejected below because a digit follows the prefix.
      if (k.find("(" + digits + ")") != std::string::npos || k.rfind(digits, 0) == 0) {
        const std::size_t after = k.rfind(digits, 0) == 0 ? digits.size() : std::string::npos;
        if (after == std::string::npos || after == k.size() || !(k[after] >= '0' && k[after] <= '9')) return &e;
      }
    }
  }
  // A designation without the name: "C/2020 F3" finds "C/2020 F3 (NEOWISE)",
  // "12P" finds "12P/Pons-Brooks".
  for (const auto& e : entries_) {
    const std::string k = element_name_key(e.name);
    // The "/" form needs digits in the query, so a query of letters alone cannot match a periodic
    // comet by prefix.
    if (k.rfind(key + "(", 0) == 0 || (!digits.empty() && k.rfind(key + "/", 0) == 0)) return &e;
  }
  return nullptr;
}

// Every load goes through here, so the entries are always in element_name_less order. The stable
// sort keeps equal names in their input order, and the current position is reset to the first
// entry.
template <class R>
void telement_table<R>::assign(std::vector<R> list, std::string file, bool builtin, int format) {
  std::stable_sort(list.begin(), list.end(),
                   [](const R& a, const R& b) { return element_name_less(a.name, b.name); });
  entries_ = std::move(list);
  dateiname_ = std::move(file);
  builtin_ = builtin;
  format_ = format;
  current_ = 0;
}

template class telement_table<tasteroid_elements>;
template class telement_table<tcomet_elements>;

// The built-in list has an empty file name and counts as the semicolon format.
void Planetoidentabelle::LoadBuiltIn() { assign(builtin_asteroids(), std::string(), true, asteroid_kyrel); }

// MPCORB is recognised by file name or header before any extension test, so an MPCORB file named
// .DAT is not read as astorb. A ".CSV" file is read as HomePlanet only when the semicolon reader
// reports the wrong kind line.
tload_outcome Planetoidentabelle::Neuedateiladen(const std::filesystem::path& file, bool report, long record) {
  const std::string name = file.string();
  const auto content = read_whole_file(file, kMaxElementFileBytes);
  // A file that cannot be read, or is larger than 512 MiB, goes to finish with format -1.
  if (!content) return finish<tasteroid_elements>(*this, tasteroid_read{}, file, -1, report, record);
  const std::string ext = extension_of(file);
  if (named_mpcorb_critical_list(file) || has_mpcorb_header(*content))
    return finish(*this, read_mpcorb(*content, name), file, asteroid_astorb_mpcorb, report, record);
  if (ext == ".KPL") return finish(*this, read_binary_asteroids(*content, name), file, asteroid_binary, report, record);
  if (ext == ".SKY") return finish(*this, read_skymap_asteroids(*content, name), file, asteroid_skymap, report, record);
  if (ext == ".DAT") return finish(*this, read_astorb(*content, name), file, asteroid_astorb_mpcorb, report, record);
  if (ext == ".CSV") {
    tasteroid_read r = read_kyrel_asteroids(*content, name);
    if (r.wrong_kind) return finish(*this, read_homeplanet_asteroids(*content, name), file, asteroid_homeplanet, report, record);
    return finish(*this, std::move(r), file, asteroid_kyrel, report, record);
  }
  // An unknown extension gives a notice flagged false and titled "Note", loads the built-in list
  // and leaves `ok` false.
  tload_outcome out;
  if (report) out.notices.push_back({invalid_format_text(name), std::string(tr("Hinweis", "Note")), false});
  LoadBuiltIn();
  return out;
}

// Looks only at the file name and at MPCORB content; other formats are known only by their
// extension.
bool Planetoidentabelle::recognised_by_content(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  return named_mpcorb_critical_list(file) || has_mpcorb_header(file_head(file));
}

// ".CSV" names no format and sets the second field, because both the semicolon format and
// HomePlanet use that extension. An unknown extension gives the default choice.
tsave_choice Planetoidentabelle::save_choice(const std::filesystem::path& file) {
  const std::string ext = extension_of(file);
  if (ext == ".KPL") return {asteroid_binary, false};
  if (ext == ".SKY") return {asteroid_skymap, false};
  if (ext == ".DAT") return {asteroid_astorb_mpcorb, false};
  if (ext == ".CSV") return {std::nullopt, true};
  return {};
}

// An unknown format writes nothing and returns false.
bool Planetoidentabelle::save(const std::filesystem::path& file, int format) const {
  switch (format) {
    case asteroid_kyrel: return write(file, write_kyrel_asteroids(entries_));
    case asteroid_binary: return write(file, write_binary_asteroids(entries_));
    case asteroid_astorb_mpcorb: return write(file, write_mpcorb(entries_));
    case asteroid_homeplanet: return write(file, write_homeplanet_asteroids(entries_));
    case asteroid_skymap: return write(file, write_skymap_asteroids(entries_));
    default: return false;
  }
}

void Kometentabelle::LoadBuiltIn() { assign(builtin_comets(), std::string(), true, comet_kyrel); }

// Each fixed extension picks its reader. Any other extension, ".TXT" included, is first tried as
// MPC comet elements, and only when that reports the wrong kind is a ".TXT" file read as the VDS
// table.
tload_outcome Kometentabelle::Neuedateiladen(const std::filesystem::path& file, bool report, long record) {
  const std::string name = file.string();
  const auto content = read_whole_file(file, kMaxElementFileBytes);
  if (!content) return finish<tcomet_elements>(*this, tcomet_read{}, file, -1, report, record);
  const std::string ext = extension_of(file);
  if (ext == ".KKO") return finish(*this, read_binary_comets(*content, name), file, comet_binary, report, record);
  if (ext == ".DAT") return finish(*this, read_guide_comets(*content, name), file, comet_guide, report, record);
  if (ext == ".SKY") return finish(*this, read_skymap_comets(*content, name), file, comet_skymap, report, record);
  if (ext == ".CSV") {
    tcomet_read r = read_kyrel_comets(*content, name);
    if (r.wrong_kind) return finish(*this, read_homeplanet_comets(*content, name), file, comet_homeplanet, report, record);
    return finish(*this, std::move(r), file, comet_kyrel, report, record);
  }
  tcomet_read mpc = read_mpc_comets(*content, name);
  if (!mpc.wrong_kind) return finish(*this, std::move(mpc), file, comet_mpc, report, record);
  if (ext == ".TXT") return finish(*this, read_vds_comets(*content, name), file, comet_vds, report, record);
  tload_outcome out;
  if (report) out.notices.push_back({invalid_format_text(name), std::string(tr("Hinweis", "Note")), false});
  LoadBuiltIn();
  return out;
}

bool Kometentabelle::recognised_by_content(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const std::string head = file_head(file);
  const auto lines = text_lines(head);
  // Recognised when the first line of the head parses as one MPC comet line.
  return !lines.empty() && parse_mpc_comet_line(lines.front()).has_value();
}

tsave_choice Kometentabelle::save_choice(const std::filesystem::path& file) {
  const std::string ext = extension_of(file);
  if (ext == ".KKO") return {comet_binary, false};
  if (ext == ".DAT") return {comet_guide, false};
  if (ext == ".SKY") return {comet_skymap, false};
  // A ".TXT" name starting with "COMETELS", in any case, is saved in the MPC format; any other
  // ".TXT" name is saved as the VDS table.
  if (ext == ".TXT") return {upper(file.filename().string()).rfind("COMETELS", 0) == 0 ? comet_mpc : comet_vds, false};
  if (ext == ".CSV") return {std::nullopt, true};
  return {};
}

bool Kometentabelle::save(const std::filesystem::path& file, int format) const {
  switch (format) {
    case comet_kyrel: return write(file, write_kyrel_comets(entries_));
    case comet_binary: return write(file, write_binary_comets(entries_));
    case comet_homeplanet: return write(file, write_homeplanet_comets(entries_));
    case comet_guide: return write(file, write_guide_comets(entries_));
    case comet_skymap: return write(file, write_skymap_comets(entries_));
    case comet_vds: return write(file, write_vds_comets(entries_));
    case comet_mpc: return write(file, write_mpc_comets(entries_));
    default: return false;
  }
}

// Reads the file into two temporary tables, both with reporting, and then appends one result to
// the matching real table. A failed temporary load falls back to the built-in list, but only a
// successful one is appended. The merged list is re-sorted by assign and takes the added file's
// name and format; duplicate names are kept. It returns an empty string on success and otherwise
// one error text.
std::string add_element_file(const std::filesystem::path& file, Planetoidentabelle& asteroids,
                             Kometentabelle& comets) {
  Planetoidentabelle p;
  Kometentabelle k;
  const tload_outcome pa = p.Neuedateiladen(file, true, 0);
  const tload_outcome ko = k.Neuedateiladen(file, true, 0);
  const std::string ext = extension_of(file);
  // A ".DAT" file that reads as Guide comets goes to the comets, and otherwise to the asteroid
  // readers. When both reads succeed for any other extension, the asteroids win.
  const bool comet_first = ext == ".KKO" || ext == ".TXT" || (ext == ".DAT" && ko.ok);
  if (ko.ok && (comet_first || !pa.ok)) {
    std::vector<tcomet_elements> all = comets.entries();
    all.insert(all.end(), k.entries().begin(), k.entries().end());
    comets.assign(std::move(all), file.string(), false, ko.format);
    return {};
  }
  if (pa.ok) {
    std::vector<tasteroid_elements> all = asteroids.entries();
    all.insert(all.end(), p.entries().begin(), p.entries().end());
    asteroids.assign(std::move(all), file.string(), false, pa.format);
    return {};
  }
  // The asteroid reader's notices are preferred, and its first notice is returned. When neither
  // reader left a notice, the general invalid-format text is used.
  const auto& notices = pa.notices.empty() ? ko.notices : pa.notices;
  return notices.empty() ? invalid_format_text(file.string()) : notices.front().text;
}

// Carries the flag false, like the notice for an unknown extension.
telement_notice not_saved_notice() {
  return {std::string(tr("Datei nicht gespeichert", "File not saved.")), "Hinweis", false};
}

}  // namespace sdro
