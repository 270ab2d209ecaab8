// The asteroid and comet element tables: the entries of one element file,
// sorted by name, the loading of every format by the file's extension (and
// the Minor Planet Center's files by their content), the built-in lists
// when nothing can be read, and the saving by extension.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_records.h"
#include "elements/element_text.h"

namespace sdro {

/// Format numbers reported by the loaders.
enum tasteroid_format : int {
  asteroid_kyrel = 0, asteroid_binary = 1, asteroid_astorb_mpcorb = 2, asteroid_homeplanet = 3, asteroid_skymap = 4,
};
enum tcomet_format : int {
  comet_kyrel = 0, comet_binary = 1, comet_homeplanet = 2, comet_guide = 3, comet_skymap = 4, comet_vds = 5,
  comet_mpc = 6,
};

/// What a load did. On failure the table holds the built-in list. The
/// notices are the messages to show when the user opened the file (empty
/// otherwise); the first failure notice carries the error icon.
struct tload_outcome {
  bool ok = false;
  int format = -1;
  std::vector<telement_notice> notices;
};

/// How a table is saved under a file name: a format, or first the choice
/// between the two csv formats (`TCSVFormateDlg`), or not at all ("Datei
/// nicht gespeichert").
struct tsave_choice {
  std::optional<int> format;
  bool ask_csv_format = false;
};

template <class R>
class telement_table {
 public:
  const std::vector<R>& entries() const { return entries_; }
  std::size_t count() const { return entries_.size(); }
  /// The loaded file (empty for the built-in list).
  const std::string& dateiname() const { return dateiname_; }
  bool builtin() const { return builtin_; }
  /// The format of the last successful load.
  int format() const { return format_; }
  /// The current entry's index; negative or beyond the end reads as 0.
  std::size_t datensatznummer() const { return current_ < entries_.size() ? current_ : 0; }
  void set_datensatznummer(long index) {
    current_ = index >= 0 && static_cast<std::size_t>(index) < entries_.size() ? static_cast<std::size_t>(index) : 0;
  }
  /// The current entry (nothing in an empty table).
  const R* current() const { return entries_.empty() ? nullptr : &entries_[datensatznummer()]; }
  /// The entry whose name matches `query` by element_name_key (so "1",
  /// "(1) Ceres" and "ceres" find "Ceres (00001)"): an exact key first, then
  /// the key without its number, then the number alone.
  const R* find(std::string_view query) const;
  /// Replaces the entries (sorted by name).
  void assign(std::vector<R> list, std::string file, bool builtin, int format);

 protected:
  std::vector<R> entries_;
  std::string dateiname_;
  bool builtin_ = true;
  int format_ = 0;
  std::size_t current_ = 0;
};

class Planetoidentabelle : public telement_table<tasteroid_elements> {
 public:
  Planetoidentabelle() { LoadBuiltIn(); }
  /// Loads an element file: ".kpl" binary, ".sky" SkyMap, ".csv" the
  /// semicolon format or else HomePlanet, ".dat" ASTORB; a file with the
  /// MPCORB header (or named MPCORBCR.DAT) as MPCORB under any name. The
  /// entry `record` becomes the current one.
  tload_outcome Neuedateiladen(const std::filesystem::path& file, bool report, long record);
  void LoadBuiltIn();
  /// True for a file the load takes as MPCORB whatever its extension: the
  /// MPCORB header near its beginning, or the name MPCORBCR.DAT.
  static bool recognised_by_content(const std::filesystem::path& file);
  /// ".kpl" binary, ".sky" SkyMap, ".dat" MPCORB, ".csv" asks (0 or 3).
  static tsave_choice save_choice(const std::filesystem::path& file);
  /// Writes every entry in `format` atomically; false when it cannot be written.
  bool save(const std::filesystem::path& file, int format) const;
};

class Kometentabelle : public telement_table<tcomet_elements> {
 public:
  Kometentabelle() { LoadBuiltIn(); }
  /// ".kko" binary, ".txt" VDS or the Minor Planet Center's lines, ".dat"
  /// Guide, ".sky" SkyMap, ".csv" the semicolon format or else HomePlanet;
  /// the Minor Planet Center's lines are also recognised under any other name.
  tload_outcome Neuedateiladen(const std::filesystem::path& file, bool report, long record);
  void LoadBuiltIn();
  /// True for a file the load takes as the Minor Planet Center's comet lines
  /// whatever its extension: its first line is such a line.
  static bool recognised_by_content(const std::filesystem::path& file);
  /// ".kko", ".dat" Guide, ".sky", ".txt" VDS (a name beginning with
  /// "CometEls" the Minor Planet Center's lines), ".csv" asks (0 or 2).
  static tsave_choice save_choice(const std::filesystem::path& file);
  bool save(const std::filesystem::path& file, int format) const;
};

/// Adds the entries of an element file of either kind to the table of its
/// kind (the comet extensions .kko, .txt and a Guide .dat decide when both
/// readers accept it). Empty on success, else why the file was not taken;
/// the tables are then unchanged.
std::string add_element_file(const std::filesystem::path& file, Planetoidentabelle& asteroids,
                             Kometentabelle& comets);

/// The notice "Datei nicht gespeichert" for a name no format belongs to.
telement_notice not_saved_notice();

}  // namespace sdro
