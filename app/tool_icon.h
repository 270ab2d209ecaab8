// A small picture for a tool button that has no drawing of its own: one or
// two characters in a rounded frame.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include <string_view>

namespace sdro {

QIcon symbol_icon(std::string_view symbol);

}  // namespace sdro
