// --integrate: the orbit of an asteroid or comet integrated numerically
// with the planets' perturbations from the epoch of its elements to --to,
// as the element dialogs integrate it; the original and the new
// osculating elements as CSV.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

#include "cli/command_line.h"
#include "elements/element_records.h"

namespace sdro {

/// The CSV header and a line of one element set:
/// name,epoch_jd,equinox,q_au,a_au,e,i_deg,node_deg,peri_deg,M_deg,n_deg_per_day,T_peri_jd
/// (a, M and n empty for a parabola; a negative and M, n hyperbolic for a hyperbola).
std::string integration_csv_header();
std::string integration_csv_line(const tasteroid_elements& e);
std::string integration_csv_line(const tcomet_elements& c);

/// Runs --integrate NAME --to DATE [--elements FILE] [--perturbers
/// all|none|LIST] [--accuracy 0|1|2]. NAME is looked up in the --elements
/// files first, then in the element files of the data directory. The
/// perturbers and the accuracy default to those of the settings and the
/// start configuration. Output: the header, the original and the integrated
/// elements (identical when the epoch lies within 30 minutes of --to).
/// Exit codes: 0 done, 1 a failed start or integration (the message names
/// why), 2 a bad option or an unknown name (nothing printed to out).
int run_integrate(const tcommand_line& cl, std::ostream& out, std::ostream& err);

}  // namespace sdro
