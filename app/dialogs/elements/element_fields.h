// The fields of the single page of the asteroid and comet dialogs: their
// order, decimals and checks, and the record they edit as plain numbers.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "elements/element_records.h"

namespace sdro {

enum class telement_kind { asteroid, comet };

/// The numbers of the single page in field order: asteroids a, e, i, Ω, ω,
/// M, n, equinox, epoch, H, G; comets q, e, i, Ω, ω, equinox, T, M0 (shown
/// as H), n (shown as G), epoch.
struct tfield_record {
  std::array<double, 11> v{};
  std::string name;
};

struct tfield_spec {
  std::string_view label;
  int decimals;
};

/// Number of fields and their specs.
std::size_t field_count(telement_kind kind);
tfield_spec field_spec(telement_kind kind, std::size_t field);

/// Why a field's value (nothing: its text is no number) is refused, in the
/// current language, or nothing when it is taken.
std::optional<std::string> field_fault(telement_kind kind, std::size_t field, std::optional<double> value);
/// The error box's caption.
std::string field_fault_caption();

/// A field's text read: blanks removed, a comma as the decimal point.
std::optional<double> field_number(std::string_view text);
/// A value as the field shows it: fixed decimals, the decimal point a comma.
std::string field_text(double value, int decimals);

tfield_record fields_of(const tasteroid_elements& e);
tfield_record fields_of(const tcomet_elements& c);
tasteroid_elements asteroid_of(const tfield_record& r);
tcomet_elements comet_of(const tfield_record& r);

/// The order in which OK checks the fields (asteroids a, e, i, node, ω, M, n,
/// equinox, epoch, H, G; comets q, e, i, T, node, ω, equinox, H, G, epoch).
std::array<std::size_t, 11> ok_order(telement_kind kind);

/// "Kein Planetoid" / "Kein Komet" and their English forms.
std::string_view no_object_name(telement_kind kind);
std::string_view no_object_english(telement_kind kind);

}  // namespace sdro
