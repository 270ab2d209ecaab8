// Opening the user label database named by `labeldateiname`, at start-up and
// on every apply of a configuration. The label list itself (its file format,
// its entries) belongs to the catalogue; it plugs in through tlabel_store.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "state/messages.h"

namespace sdro {

/// What the label list offers to the shell.
class tlabel_store {
 public:
  enum class topen { ok, missing, unreadable };
  virtual ~tlabel_store() = default;
  /// Loads `path`; when it reads whole it becomes the list's file. On any
  /// failure the list is empty and has no file, so nothing is ever written
  /// over a file that could not be read.
  virtual topen open(const std::filesystem::path& path) = 0;
  /// Why the last open failed, in the user's language (empty: no details).
  virtual std::string problem() const { return {}; }
  /// Writes an empty database to `path` (atomically) and makes it the list's
  /// file; false on failure.
  virtual bool create_empty(const std::filesystem::path& path) = 0;
};

/// Where the database is opened: the two places word their message differently.
enum class tlabel_context { startup, apply };

/// Opens the database and returns the file now in use (empty for none). A
/// missing file is created empty and reported. A file that exists but cannot
/// be read is never overwritten: it is kept as it is, a message says so and
/// asks whether an empty database should be started under a new name beside
/// it; only on Yes is that file created and returned. Failures to create are
/// swallowed (the list stays empty).
std::filesystem::path open_label_database(tlabel_store& store, const std::filesystem::path& path,
                                          tlabel_context context, tmessage_service& messages);

/// A name for a new database beside `path` that names no existing file:
/// "lables-1.sdl", "lables-2.sdl", … (empty when none of the first 999 is free).
std::filesystem::path fresh_label_database_name(const std::filesystem::path& path);

}  // namespace sdro
