// The equatorial grid of the northern and southern sky (`gradnetzaequator`),
// drawn after the rim with the equatorial-grid pen and the "Äquatorsystem"
// font: hour lines from the rim towards the pole and declination circles
// around it, with their labels. By `gradnetzRA`:
//
//   gradnetz_weit    hour lines every 2 h,   circles every 15°, lines end 15° from the pole
//   gradnetz_mittel  hour lines every 1 h,   circles every 10°, lines end 10° from the pole
//   gradnetz_eng     hour lines every 0.5 h, circles every 5°,  lines end 5° from the pole
//
// Hour labels (whole hours only) stand at the outer end of their line, the
// declination of each circle is written at its lowest and at its highest
// point; the labels are not turned with the chart.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sdro {

class Zeichenflaeche;
struct tsky_scene;

/// drawPolarGrid: the grid on the polar charts when `gradnetzaequator` is on.
void draw_polar_grid(Zeichenflaeche& surface, const tsky_scene& scene);

}  // namespace sdro
