// "Punkt auf der Zentrallinie": one moment of a solar eclipse's central line
// (its place, the local time, the zone and the central duration), with
// "&Wert übernehmen" to take the place and the instant for the chart (hidden
// in real-time mode).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "astro/zeitort.h"
#include "events/solar_eclipse.h"

class QPushButton;

namespace sdro {

class TPunktZentrallinie : public QDialog {
  Q_OBJECT
 public:
  TPunktZentrallinie(const tfinsternisergebnis& point, const tzeitort& z, bool realtime, QWidget* parent = nullptr);
  /// "&Wert übernehmen" was chosen.
  bool use_location() const { return use_; }
  QPushButton* use_button() const { return use_button_; }

 private:
  bool use_ = false;
  QPushButton* use_button_ = nullptr;
};

/// Takes a moment of the central line for the chart: its latitude,
/// longitude (west positive) and instant, the place named by its
/// coordinates; the civil fields follow at the record's zone.
void take_central_point(tzeitort& z, const tfinsternisergebnis& point);

}  // namespace sdro
