// THorizonteditor, "Lokale Horizontlinie editieren": the editor of the local
// horizon profile. It works on a copy of the profile and of the uniform
// elevation (`horizontanhebung`) and hands both back after OK.
//
// The preview (400 × 400) and the list of the 361 altitudes show the copy;
// the uniform elevation, a range of azimuths or the azimuths selected in the
// list can be set to a typed altitude (0..88°, otherwise "Bitte Werte
// zwischen 0 und 88 eingeben!" and nothing changes); every change can be
// undone once; horizon files (*.hor) are opened into the copy and saved from
// it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>

#include "state/horizon_file.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace sdro {

class tmessage_service;

class THorizonteditor : public QDialog {
  Q_OBJECT
 public:
  THorizonteditor(tmessage_service& messages, const thorizon_profile& profile, double horizontanhebung,
                  QWidget* parent = nullptr);

  const thorizon_profile& profile() const { return profile_; }
  double horizontanhebung() const { return anhebung_; }

  /// "Datei &öffnen..." and "Datei s&peichern..." with the file chosen.
  void open_file(const std::filesystem::path& path);
  void save_file(const std::filesystem::path& path);

  // The controls, for tests.
  QListWidget* list() { return list_; }
  QLineEdit* uniform_value() { return uniform_; }
  QLineEdit* range_value() { return range_value_; }
  QSpinBox* from() { return from_; }
  QSpinBox* to() { return to_; }
  QPushButton* use_uniform() { return use_uniform_; }
  QPushButton* use_range() { return use_range_; }
  QPushButton* use_selection() { return use_selection_; }
  QPushButton* step_forward() { return forward_; }
  QPushButton* step_back() { return back_; }
  QPushButton* undo() { return undo_button_; }
  QLabel* preview() { return preview_; }

 private:
  /// A typed altitude, or the message and nothing.
  std::optional<double> altitude_of(const QLineEdit* field);
  /// Stores the undo copy, applies the edit, shows the result.
  template <class Edit>
  void change(Edit edit);
  void refresh();
  void choose_file_to_open();
  void choose_file_to_save();

  tmessage_service& messages_;
  thorizon_profile profile_;
  std::optional<thorizon_profile> undo_copy_;
  double anhebung_;
  QLabel* preview_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* uniform_ = nullptr;
  QLineEdit* range_value_ = nullptr;
  QSpinBox* from_ = nullptr;
  QSpinBox* to_ = nullptr;
  QPushButton* use_uniform_ = nullptr;
  QPushButton* use_range_ = nullptr;
  QPushButton* use_selection_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* undo_button_ = nullptr;
};

}  // namespace sdro
