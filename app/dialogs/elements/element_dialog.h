// The asteroid dialog TPgsPlanetoiden and the comet dialog TPgsKometen: the
// single page (one element set typed in or taken from the element file)
// and the several page (the available and the displayed objects, saved and
// loaded as an object configuration). The page active at OK decides what
// the chart shows. The dialog works on copies; OK hands the result to the
// engine's small-body component and the configuration record.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QListWidgetItem>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/dialogs/elements/element_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace sdro {

class tengine;
class tmessage_service;
class tsmall_bodies_component;

/// The csv format chooser "csv-&Format präzisieren": 0 the semicolon format,
/// 1 HomePlanet; nothing when cancelled.
class TCSVFormateDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TCSVFormateDlg(QWidget* parent = nullptr);
  /// 0 "Kyrel/Ephemeris-Tool Format", 1 "HomePlanet 3.0".
  int choice() const;
  void set_choice(int row);

 private:
  QListWidget* list_;
};

/// A list entry sorted by the element tables' order (numbers by value).
class telement_item : public QListWidgetItem {
 public:
  telement_item(const QString& text, int pool_index) : QListWidgetItem(text) { setData(Qt::UserRole, pool_index); }
  bool operator<(const QListWidgetItem& other) const override;
  int pool_index() const { return data(Qt::UserRole).toInt(); }
};

class telement_dialog : public QDialog {
  Q_OBJECT
 public:
  telement_dialog(telement_kind kind, tengine& engine, tmessage_service& messages, QWidget* parent = nullptr);

  /// Page −1: the page of the single-object flag; 0 the single, 1 the several page.
  void show_page(int page);
  /// Takes the result (after exec() returned Accepted): the configuration's
  /// single element set and flag, the object configuration's lists and the
  /// active objects of the chart.
  void apply_result();

  // The parts, for the tests and the pictures.
  QTabWidget& pages() { return *pages_; }
  QLineEdit& field(std::size_t i) { return *fields_[i]; }
  QLineEdit& name_field() { return *name_; }
  QListWidget& available_list() { return *available_; }
  QListWidget& displayed_list() { return *displayed_; }
  QPushButton& integrate_button() { return *integrate_; }
  QComboBox& objects() { return *objects_; }
  const tfield_record& working_record() const { return working_; }

  /// ">" and "<".
  void move_to_displayed();
  void move_to_available();
  /// "Konfiguration laden" / "Konfiguration speichern" with a chosen file.
  bool load_object_configuration(const std::filesystem::path& file);
  bool save_object_configuration(const std::filesystem::path& file);
  /// "Datenbank speichern..." with a chosen file; `csv_format` answers the
  /// csv chooser (0 semicolon, 1 HomePlanet) for ".csv" names.
  bool save_element_file(const std::filesystem::path& file, std::optional<int> csv_format);
  /// Loads an element file as "Datenbank mit Bahnelementen öffnen..." does.
  bool open_element_file(const std::filesystem::path& file);
  /// Reads a field as leaving it does; false (with the error box) when refused.
  bool read_field(std::size_t i);
  /// "Auf aktuelles Datum integrieren": the working record integrated to the
  /// chart's instant with the running window; the fields show the new
  /// elements (unchanged when cancelled, failed or within 30 minutes).
  void integrate_to_current_date();

  void accept() override;
  void reject() override;

  /// "Datum ändern...": opens the main window's date and place dialog (set
  /// by the main window's command; without it the button is disabled).
  void set_change_date(std::function<void()> change_date);

  /// The day-fraction date dialog: the Julian date of an element's instant in
  /// (0 when it has none yet), the Julian date entered out, nothing when
  /// cancelled. Set by the main window's command; without it the comet's two
  /// day-fraction buttons are disabled.
  using tday_fraction_entry = std::function<std::optional<double>(double jd)>;
  void set_day_fraction_entry(tday_fraction_entry entry);
  /// "Perihelzeit als Tagesbruchteil eingeben" (perihelion time) and "Epoche
  /// als Tagesbruchteil eingeben" (epoch), comets only: the entered date
  /// becomes the field's value; the dialog stays open.
  void enter_perihelion_time_as_day_fraction() { enter_as_day_fraction(kCometPerihelionTimeField); }
  void enter_epoch_as_day_fraction() { enter_as_day_fraction(kCometEpochField); }

 private:
  void build_single_page(QWidget* page);
  void build_several_page(QWidget* page);
  void show_working_record();
  void refresh_name_state();
  void refresh_file_line();
  void refresh_buttons();
  void fill_objects();
  void take_object(int row);
  void search_objects(const QString& text);
  void fill_lists(const std::vector<tfield_record>& available, const std::vector<tfield_record>& displayed);
  void move(QListWidget& from, QListWidget& to, bool limited);
  void retranslate();
  std::vector<tfield_record> list_records(const QListWidget& list) const;
  void choose_element_file();
  void choose_save_file();
  void choose_configuration_to_load();
  void choose_configuration_to_save();
  void enter_as_day_fraction(std::size_t field);

  /// The comet fields of the perihelion time and of the epoch.
  static constexpr std::size_t kCometPerihelionTimeField = 6;
  static constexpr std::size_t kCometEpochField = 9;

  telement_kind kind_;
  tengine& engine_;
  tmessage_service& messages_;
  tsmall_bodies_component* small_;
  tfield_record working_;
  bool error_ = false;
  std::vector<tfield_record> pool_;  ///< the entries the two lists show
  std::filesystem::path configuration_;

  QTabWidget* pages_ = nullptr;
  std::array<QLineEdit*, 11> fields_{};
  std::array<QLabel*, 11> field_labels_{};
  QLineEdit* name_ = nullptr;
  QPushButton* no_object_ = nullptr;
  QLabel* no_object_note_ = nullptr;
  QPushButton* integrate_ = nullptr;
  QPushButton* change_date_ = nullptr;
  std::function<void()> change_date_action_;
  QPushButton* perihelion_fraction_ = nullptr;
  QPushButton* epoch_fraction_ = nullptr;
  tday_fraction_entry day_fraction_entry_;
  QLabel* jd_label_ = nullptr;
  QComboBox* objects_ = nullptr;
  QLineEdit* search_ = nullptr;
  QCheckBox* prefix_ = nullptr;
  QLabel* file_line_ = nullptr;
  QListWidget* available_ = nullptr;
  QListWidget* displayed_ = nullptr;
  QPushButton* right_ = nullptr;
  QPushButton* left_ = nullptr;
  QLabel* database_ = nullptr;
  QLabel* available_found_ = nullptr;
  QLabel* displayed_found_ = nullptr;
};

class TPgsPlanetoiden : public telement_dialog {
  Q_OBJECT
 public:
  TPgsPlanetoiden(tengine& engine, tmessage_service& messages, QWidget* parent = nullptr)
      : telement_dialog(telement_kind::asteroid, engine, messages, parent) {}
};

class TPgsKometen : public telement_dialog {
  Q_OBJECT
 public:
  TPgsKometen(tengine& engine, tmessage_service& messages, QWidget* parent = nullptr)
      : telement_dialog(telement_kind::comet, engine, messages, parent) {}
};

/// The chooser of one displayed object, "Planetoid wählen" / "Komet wählen".
class TPlanetoidenSuchenDialog : public QDialog {
  Q_OBJECT
 public:
  TPlanetoidenSuchenDialog(const std::vector<std::string>& names, int index, telement_kind kind,
                           QWidget* parent = nullptr);
  int index() const;
  QListWidget& list() { return *list_; }

 private:
  QListWidget* list_;
};

}  // namespace sdro
