// The typed open dialog `KyrelDateien`: a file-open dialog for one kind of
// data file (location files, element files, configurations) that checks the
// chosen file's kind by its first line and reports a file of another kind.
// Element files the tables recognise by their content (MPCORB, the Minor
// Planet Center's comet lines) pass under any name.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "places/file_kinds.h"

class QWidget;

namespace sdro {

class tmessage_service;

/// The kind check of the dialog: the check of the file kinds, and for
/// "planetoiden" and "kometen" also a file the element table recognises by
/// its content.
tfile_kind_check check_chosen_file(std::string_view kind, const std::filesystem::path& file, tlanguage language);

class KyrelDateien {
 public:
  KyrelDateien(tmessage_service& messages, QWidget* parent) : messages_(messages), parent_(parent) {}

  /// The kind ("orte", "ortebin", "planetoiden", "kometen", "variable", "config", "nil").
  std::string Kennung = "orte";
  /// "GERMAN" or "ENGLISH" (any other value means German).
  std::string strlanguage = "GERMAN";
  /// Title of the dialog; empty: the kind's title.
  QString title;
  /// Folder or file the dialog starts from.
  QString initial;

  /// Lets the user choose a file; true when one was chosen that passes the
  /// kind check (its name in `file_name`).
  bool execute();
  QString file_name;

  /// What shows the file dialog: given the dialog's title, starting folder
  /// and Qt filter, the chosen file or nothing when cancelled. Tests hand in
  /// their choice here; the default shows a QFileDialog. Returns the chooser
  /// it replaces; an empty function restores the default.
  using tchooser = std::function<std::optional<QString>(const QString& title, const QString& initial,
                                                        const QString& filter, const QString& suffix)>;
  static tchooser set_chooser(tchooser chooser);

 private:
  tmessage_service& messages_;
  QWidget* parent_;
};

}  // namespace sdro
