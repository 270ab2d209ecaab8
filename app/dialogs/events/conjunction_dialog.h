// TKonjunktionsuchen: the conjunction search dialog (Shift+F3). It works on
// a copy of the chart's instant and place and on a copy of the settings
// `konjunktionssuche`; each "&Suchen" runs the searches of the schedule with
// the running window and reports every hit (and every miss after the first
// search) in its found dialog.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "astro/zeitort.h"
#include "events/conjunction_search.h"
#include "state/conjunction_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sdro {

class tengine;
class tmessage_service;

class TKonjunktionsuchen : public QDialog {
  Q_OBJECT
 public:
  /// Modal results: 1 "&Beenden", 500 "&Beenden und Datum übernehmen", 2 "&Abbrechen".
  static constexpr int kClose = 1;
  static constexpr int kTakeDate = 500;
  static constexpr int kCancel = 2;

  /// `star_index` is the chosen star's index in the star list (the main
  /// window keeps it between openings).
  TKonjunktionsuchen(const tengine& engine, tmessage_service& messages, int star_index, QWidget* parent = nullptr);

  /// The settings as the dialog leaves them (bodies, flags, valid fields).
  tkonjunktionssuche settings() const;
  int star_index() const { return star_index_; }
  /// The last conjunction found (civil fields complete), for kTakeDate.
  const std::optional<tzeitort>& last_conjunction() const { return last_; }

  /// Runs "&Suchen" (for tests: with the found dialog answered by `answer`,
  /// which gets the five lines and returns 4, 2 or 500).
  void search();
  std::function<int(const std::array<std::string, 5>&, bool hit)> answer;

  QPushButton& take_date_button() { return *take_date_; }
  QButtonGroup& first_group() { return *first_; }
  QButtonGroup& second_group() { return *second_; }
  QLineEdit& interval_field() { return *interval_; }
  QLineEdit& repetitions_field() { return *repetitions_; }
  QCheckBox& longitude_box() { return *longitude_; }
  QCheckBox& topocentric_box() { return *topocentric_; }
  const tzeitort& working_copy() const { return working_; }

 protected:
  void done(int result) override;
  /// Escape and the close box: "&Abbrechen".
  void reject() override { done(kCancel); }

 private:
  void build(bool pluto_allowed);
  void load(const tkonjunktionssuche& s);
  void use_defaults();
  void choose_star();
  void rename_small_body_buttons();
  std::optional<tconjunction_body> body(int code) const;
  std::string body_name(int code) const;
  int show_found(const std::array<std::string, 5>& lines, bool hit);

  const tengine& engine_;
  tmessage_service& messages_;
  tzeitort working_;
  std::optional<tzeitort> last_;
  tkonjunktionssuche settings_;
  int star_index_ = 1;
  QButtonGroup* first_ = nullptr;
  QButtonGroup* second_ = nullptr;
  QComboBox* asteroids_ = nullptr;
  QComboBox* comets_ = nullptr;
  QLineEdit* asteroid_query_ = nullptr;
  QLineEdit* comet_query_ = nullptr;
  QCheckBox* topocentric_ = nullptr;
  QCheckBox* longitude_ = nullptr;
  QLineEdit* interval_ = nullptr;
  QLineEdit* repetitions_ = nullptr;
  QPushButton* star_button_ = nullptr;
  QPushButton* take_date_ = nullptr;
};

}  // namespace sdro
