// The satellite dialog "S&atellit": one satellite seen from the chart's
// place at a working instant, the time stepped back and forth, the search
// for the next visible pass (in the running window, with "S&uche abbrechen"), the track of a pass
// for the chart, and OK to take the working instant into the chart.
// `satzeitschritt` is the step of the two time-step buttons only; the
// visibility search always steps 10 s, so that no pass is stepped over.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "astro/zeitort.h"
#include "chart/bodies/satellite_track.h"
#include "satellites/satellite_table.h"
#include "satellites/satellite_view.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sdro {

/// What the dialog starts with and hands back.
struct tsatellite_dialog_state {
  tzeitort instant;          ///< the chart's instant and place (in: opening; out: on OK)
  int satindex = 0;          ///< the satellite shown first (zero-based)
  int satzeitschritt = 10;   ///< seconds of the time-step buttons, 1..600
  bool satbahnradec = true;  ///< tracks kept among the stars
  int satbahnintervall = 4;  ///< seconds between track points
  int satbahnpunkte = 2000;  ///< track point limit
  int satellitentage = 1000; ///< epoch window, days
  int satellitensonnenhoehe = 0;
  tspurliste track;          ///< the track computed ("Sp&ur zeichnen")
  int found = -1;            ///< the satellite whose visibility was found (`selektiert`)
  bool follow = true;        ///< "&Verfolgen"
  bool azimuth_from_north = false;  ///< azimuths shown from north (else from south)
};

class TSatellitensuche : public QDialog {
  Q_OBJECT
 public:
  /// The visibility search steps this many seconds.
  static constexpr double kSearchStepSeconds = 10.0;
  /// At most this many steps (ten days).
  static constexpr int kSearchSteps = 86400;

  TSatellitensuche(const tsatellite_table& table, const tsatellite_dialog_state& state, QWidget* parent = nullptr);

  /// The state after the dialog closed with OK or "Sp&ur zeichnen".
  const tsatellite_dialog_state& state() const { return state_; }
  /// The view of the chosen satellite at the working instant.
  const tsatellite_view& view() const { return view_; }
  const tzeitort& working() const { return working_; }

  // The buttons' actions (also for the tests).
  void choose(int index);
  void step(int direction);
  void find_visibility();
  void cancel_search();
  void compute_track();
  QLabel* message() const { return message_; }
  QLabel* values() const { return values_; }

 private:
  void compute();
  void show_values();
  void set_busy(bool busy);
  double jd() const;
  tview_settings settings() const;

  const tsatellite_table& table_;
  tsatellite_dialog_state state_;
  tzeitort working_;
  tzeitort start_;
  tsatellite_view view_;
  bool pass_in_progress_ = false;
  bool cancel_ = false;
  QComboBox* list_ = nullptr;
  QSpinBox* interval_ = nullptr;
  QButtonGroup* mode_ = nullptr;
  QCheckBox* follow_ = nullptr;
  QLabel* progress_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* values_ = nullptr;
  QLabel* light_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* trace_ = nullptr;
  std::vector<QWidget*> controls_;
};

}  // namespace sdro
