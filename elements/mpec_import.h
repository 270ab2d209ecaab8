// Orbital elements from the text of a Minor Planet Electronic Circular: the
// block after "Orbital elements:" yields one comet (a perihelion time "T")
// or one asteroid (an "Epoch"). The text is read in memory; an HTML page is
// turned into plain lines in memory too, never rewritten on the disk.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "elements/element_records.h"

namespace sdro {

enum class tmpec_status {
  comet,             ///< `comet` holds the elements
  asteroid,          ///< `asteroid` holds the elements
  needs_conversion,  ///< a line of more than 400 characters before the block: ask, then read converted
  not_mpec,          ///< no "Orbital elements:" ("Dies ist kein MPE-Zirkular mit Bahnelementen.")
  invalid_format,    ///< the block is not laid out as expected ("Das MPE-Zirkular hat ein unbekanntes …")
  incomplete,        ///< the text ends inside the block (no message)
};

struct tmpec_result {
  tmpec_status status = tmpec_status::not_mpec;
  tcomet_elements comet;
  tasteroid_elements asteroid;
  /// The message for the user (current language); empty for success and for `incomplete`.
  std::string message;
};

/// Reads the elements. With `convert` (the user agreed), HTML tags are
/// removed and the entities &lt; &gt; &amp; &quot; &nbsp; decoded before reading.
tmpec_result read_mpec(std::string_view text, bool convert);

/// The question asked before converting an HTML page.
std::string mpec_conversion_question();

}  // namespace sdro
