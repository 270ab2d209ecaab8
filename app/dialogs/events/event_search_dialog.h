// The event search dialog `TExtremumsuchen` ("Ereignis suchen" / "Find
// Event"): the body (the Sun, the planets, the Moon, the asteroid and the
// comet chosen in their lists), the kind of event the body allows, the
// sampling interval and the most steps of a search. "&Suchen" runs the
// search from the dialog's instant with the running window and reports each
// outcome in "Ereignis gefunden", from which the user searches on, stops, or
// keeps the event's instant; "&Beenden und Datum übernehmen" then hands that
// instant to the chart, exactly the event's.
//
// The dialog works on copies of the instant and of the settings; the caller
// takes them back by the modal result: 1 "&Beenden" (settings), 500 also the
// instant, 2 "&Abbrechen" nothing.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "astro/zeitort.h"
#include "elements/element_tables.h"
#include "ephem/theory_selection.h"
#include "events/event_search.h"
#include "state/event_search_settings.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sdro {

class tmessage_service;

/// The modal results of the dialog.
inline constexpr int kEventSearchClose = 1;
inline constexpr int kEventSearchCancel = 2;
inline constexpr int kEventSearchTakeDate = 500;

class TExtremumsuchen : public QDialog {
  Q_OBJECT
 public:
  /// Escape and the close box: the modal result 2.
  void reject() override { done(kEventSearchCancel); }
  /// The tables may be null (no asteroids or comets).
  TExtremumsuchen(const tzeitort& chart, const tereignissuche& settings, const Planetoidentabelle* asteroids,
                  const Kometentabelle* comets, const ttheoriewahl& selection, bool real_time,
                  tmessage_service& messages, QWidget* parent = nullptr);

  /// The settings to store (for the results 1 and 500).
  const tereignissuche& settings() const { return settings_; }
  /// The instant for the chart (for the result 500): the event's.
  const tzeitort& instant() const { return working_; }

  /// Answers the found dialog: its lines and whether the search hit; returns
  /// its modal result. By default the modal TEreignisgefundenForm (tests
  /// answer for it).
  std::function<int(const std::vector<std::string>& lines, bool hit)> found_answer;

  /// Runs the search loop as "&Suchen" does.
  void search();
  /// The body and event chosen (−1: none).
  int chosen_body() const;
  int chosen_event() const;
  void choose_body(int code);
  void choose_event(int kind);

  QRadioButton& body_button(int code) { return *bodies_[static_cast<std::size_t>(code)]; }
  QRadioButton& event_button(int kind) { return *events_[static_cast<std::size_t>(kind)]; }
  QLineEdit& interval_field() { return *interval_; }
  QLineEdit& repetitions_field() { return *repetitions_; }
  QLineEdit& asteroid_search_field() { return *asteroid_search_; }
  QComboBox& asteroid_list() { return *asteroid_list_; }
  QPushButton& take_date_button() { return *take_date_; }

 private:
  void body_chosen(int code);
  bool read_interval(bool report);
  bool read_repetitions(bool report);
  void close_with(int result);
  tsearch_target target() const;
  std::string body_text() const;
  void error(std::string_view text);

  tzeitort working_;
  tereignissuche settings_;
  const Planetoidentabelle* asteroid_table_;
  const Kometentabelle* comet_table_;
  ttheoriewahl selection_;
  bool real_time_;
  tmessage_service& messages_;

  std::array<QRadioButton*, kSearchBodyCount> bodies_{};
  std::array<QRadioButton*, kEventKindCount> events_{};
  QButtonGroup* body_group_;
  QButtonGroup* event_group_;
  QComboBox* asteroid_list_;
  QComboBox* comet_list_;
  QLineEdit* asteroid_search_;
  QLineEdit* comet_search_;
  QLineEdit* interval_;
  QLineEdit* repetitions_;
  QPushButton* take_date_;
};

}  // namespace sdro
