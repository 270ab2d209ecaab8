// The shape tree behind tregion (shared by the raster and the path evaluation).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "chart/surface/region.h"

namespace sdro {

struct tregion_rect {
  tpixel_rect box;
};
struct tregion_ellipse {
  tpixel_rect box;
};
struct tregion_polygon {
  std::vector<tpixel_point> points;
  tfill_mode mode;
};
struct tregion_combination {
  tregion_op op;
  std::shared_ptr<const tregion::tregion_node> a;
  std::shared_ptr<const tregion::tregion_node> b;
};

struct tregion::tregion_node {
  std::variant<tregion_rect, tregion_ellipse, tregion_polygon, tregion_combination> shape;
  tpixel_rect box;  ///< bounding box
};

}  // namespace sdro
