// The satellite chooser "&Erdsatelliten...": which satellites of the loaded
// element file the charts show. Two lists (available, sorted by name;
// displayed, in file order), each entry with its epoch and the set's age at
// the chart's date, search fields, and the opening of another element file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "satellites/satellite_table.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sdro {

/// The age of an element set at a Julian date, as the chooser shows it:
/// "Epoche 2006-06-25, 20,5 Jahre alt" / "epoch 2006-06-25, 20.5 years old"
/// (days below 60 days).
std::string epoch_age_text(double epoch_jd, double jd_now);

class TSatellitenwahlform : public QDialog {
  Q_OBJECT
 public:
  using tshown = std::array<std::uint8_t, kSatelliteCapacity>;
  /// `open_file` reads a chosen file into the table (true when it was taken).
  TSatellitenwahlform(const tsatellite_table& table, const tshown& shown, double jd_now,
                      std::function<bool(const std::filesystem::path&)> open_file, QWidget* parent = nullptr);

  /// The shown flags after OK (every satellite of the displayed list).
  tshown shown() const;
  /// A new file was opened while the dialog was shown (`newFile`).
  bool new_file() const { return new_file_; }

  /// For tests: moves the selected entries of one list to the other.
  void move_to_displayed();
  void move_to_available();
  QListWidget* available() const { return available_; }
  QListWidget* displayed() const { return displayed_; }
  QLabel* status() const { return status_; }

 private:
  void fill(const tshown& shown);
  void move(QListWidget* from, QListWidget* to, bool sorted);
  void update_buttons();
  void open();

  const tsatellite_table& table_;
  double jd_now_;
  std::function<bool(const std::filesystem::path&)> open_file_;
  bool new_file_ = false;
  QLabel* file_ = nullptr;
  QLabel* status_ = nullptr;
  QListWidget* available_ = nullptr;
  QListWidget* displayed_ = nullptr;
  QPushButton* to_displayed_ = nullptr;
  QPushButton* to_available_ = nullptr;
};

}  // namespace sdro
