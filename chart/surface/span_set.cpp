// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/span_set.h"

#include <algorithm>
#include <limits>

namespace sdro {

void tspan_set::append_row(std::span<const tspan> spans) {
  for (const tspan& s : spans) {
    // Empty or reversed spans are dropped; the row itself is still recorded.
    if (s.x1 > s.x0) spans_.push_back(s);
  }
  // Each row adds one end offset, so offsets_ always holds one entry more than there are rows.
  offsets_.push_back(static_cast<std::uint32_t>(spans_.size()));
}

std::span<const tspan> tspan_set::row(int y) const {
  const int r = y - top_;
  // y is relative to top_; rows outside the set read as empty.
  if (r < 0 || r >= rows()) return {};
  const auto* first = spans_.data() + offsets_[static_cast<std::size_t>(r)];
  const auto* last = spans_.data() + offsets_[static_cast<std::size_t>(r) + 1];
  return {first, last};
}

bool tspan_set::contains(int x, int y) const {
  const auto spans = row(y);
  // This finds the first span whose end is past x. With spans [2, 5) and [8, 10), x = 6 finds [8,
  // 10), but 8 > 6, so x is not in the set.
  const auto it = std::upper_bound(spans.begin(), spans.end(), x,
                                   [](int v, const tspan& s) { return v < s.x1; });
  return it != spans.end() && it->x0 <= x;
}

long long tspan_set::area() const {
  long long n = 0;
  for (const tspan& s : spans_) n += s.x1 - s.x0;
  return n;
}

tpixel_rect tspan_set::bounds() const {
  if (spans_.empty()) return {};
  // The sentinels make the first non-empty row set left and right. top is set only once, while
  // bottom moves down with every non-empty row.
  tpixel_rect b{std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::min(), 0};
  bool first = true;
  for (int y = top_; y < bottom(); ++y) {
    const auto spans = row(y);
    if (spans.empty()) continue;
    if (first) b.top = y;
    first = false;
    b.bottom = y + 1;
    b.left = std::min(b.left, spans.front().x0);
    // Spans are sorted, so the front and back spans hold the row's leftmost and rightmost pixels.
    b.right = std::max(b.right, spans.back().x1);
  }
  return b;
}

namespace {

bool apply(tregion_op op, bool in_a, bool in_b) {
  switch (op) {
    case tregion_op::unite: return in_a || in_b;
    case tregion_op::intersect: return in_a && in_b;
    case tregion_op::subtract: return in_a && !in_b;
    case tregion_op::exclusive: return in_a != in_b;
  }
  return false;
}

// The i-th boundary of a span list: x0 of span i/2 for even i, x1 for odd i.
int boundary(std::span<const tspan> s, std::size_t i) {
  return (i & 1) == 0 ? s[i / 2].x0 : s[i / 2].x1;
}

}  // namespace

void combine_row(std::span<const tspan> a, std::span<const tspan> b, tregion_op op,
                 std::vector<tspan>& out) {
  const std::size_t na = 2 * a.size();
  const std::size_t nb = 2 * b.size();
  std::size_t ia = 0;
  std::size_t ib = 0;
  bool inside = false;
  int start = 0;
  // An exhausted list reports kEnd, so it is never picked as the next boundary.
  constexpr int kEnd = std::numeric_limits<int>::max();
  while (ia < na || ib < nb) {
    const int xa = ia < na ? boundary(a, ia) : kEnd;
    const int xb = ib < nb ? boundary(b, ib) : kEnd;
    // All boundaries at x are passed in both lists together. Spans that meet, such as [0, 3) and
    // [3, 5), therefore leave no gap.
    const int x = std::min(xa, xb);
    while (ia < na && boundary(a, ia) == x) ++ia;
    while (ib < nb && boundary(b, ib) == x) ++ib;
    // After passing boundary i, a point is inside when an odd number was passed.
    const bool now = apply(op, (ia & 1) != 0, (ib & 1) != 0);
    // A span opens when the combined state turns on and is emitted when it turns off. For a = [0,
    // 4), b = [2, 6) and exclusive, the output is [0, 2) and [4, 6).
    if (now == inside) continue;
    if (now) {
      start = x;
    } else {
      out.push_back({start, x});
    }
    inside = now;
  }
}

tspan_set combine(const tspan_set& a, const tspan_set& b, tregion_op op) {
  int y0 = std::min(a.top(), b.top());
  int y1 = std::max(a.bottom(), b.bottom());
  // Union and exclusive need the rows of both sets. Intersection needs only the rows they share,
  // which may be none when y1 ≤ y0.
  if (op == tregion_op::intersect) {
    y0 = std::max(a.top(), b.top());
    y1 = std::min(a.bottom(), b.bottom());
  } else if (op == tregion_op::subtract) {
    // Subtraction can cover no pixel outside a's rows.
    y0 = a.top();
    y1 = a.bottom();
  }
  tspan_set out(y0);
  std::vector<tspan> row_spans;
  for (int y = y0; y < y1; ++y) {
    row_spans.clear();
    // row() returns nothing outside a set's rows, so rows present in only one set combine against
    // an empty row.
    combine_row(a.row(y), b.row(y), op, row_spans);
    out.append_row(row_spans);
  }
  return out;
}

}  // namespace sdro
