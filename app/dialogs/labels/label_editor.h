// TLabel_editieren: the editor of the user labels. It works on a copy of the
// label list and saves it to its database after every change; when it closes
// the main window takes the list back, recomputes and redraws.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <filesystem>
#include <optional>
#include <string>

#include "catalog/user_labels.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sdro {

class tmessage_service;
struct tzeitort;

/// A sky position of date, degrees.
struct tsky_position {
  double ra = 0.0;
  double dec = 0.0;
};

/// The editor's texts of a label: the list line ("+ 5h34m -5,4° Orion") and
/// the right ascension field (packed hours and minutes, "5,34").
std::string label_list_line(const tlabel& l);
std::string label_ra_field(double ra_degrees);
std::string label_dec_field(double dec_degrees);

class TLabel_editieren : public QDialog {
  Q_OBJECT
 public:
  /// With a position of date the editor opens in add mode with that position
  /// (turned to J2000.0 for the instant `z`).
  TLabel_editieren(tlabellist list, const tzeitort& z, std::optional<tsky_position> position,
                   tmessage_service& messages, QWidget* parent = nullptr);

  /// The labels and their database as the editor leaves them.
  const tlabellist& labels() const { return labels_; }
  /// The database the user opened or created, when it changed.
  const std::optional<std::filesystem::path>& new_database() const { return new_database_; }

  // The steps of the buttons, also for the tests.
  void new_entry();                 ///< "&Neu"
  void select_line(int row);        ///< a click on a list line
  bool apply_entry();               ///< the main button; false when a field is refused
  void delete_selected();           ///< "&Löschen"
  void search_for(const QString& text);
  /// "Datenbank öffnen/neu..." once the name is chosen.
  void open_database(const std::filesystem::path& path);

  QListWidget* list_widget() const { return list_; }
  QLineEdit* ra_field() const { return ra_; }
  QLineEdit* dec_field() const { return dec_; }
  QLineEdit* text_field() const { return text_; }
  QCheckBox* marker_box() const { return marker_; }
  QPushButton* main_button() const { return main_; }
  QPushButton* delete_button() const { return delete_; }
  QLabel* database_label() const { return database_; }

 private:
  void activate();
  void show_record(const tlabel& l);
  void set_add_mode(bool add);
  void save();
  void choose_database();

  tlabellist labels_;
  tmessage_service& messages_;
  tlabel edited_;
  int current_ = 0;
  bool add_mode_ = false;
  std::optional<std::filesystem::path> new_database_;

  QListWidget* list_ = nullptr;
  QLineEdit* ra_ = nullptr;
  QLineEdit* dec_ = nullptr;
  QLineEdit* text_ = nullptr;
  QCheckBox* marker_ = nullptr;
  QPushButton* main_ = nullptr;
  QPushButton* delete_ = nullptr;
  QLineEdit* query_ = nullptr;
  QLabel* result_ = nullptr;
  QLabel* database_ = nullptr;
};

}  // namespace sdro
