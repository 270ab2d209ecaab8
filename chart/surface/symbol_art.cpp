// The figures of the star images and body symbols. Symbols are small pixel
// drawings: '#' full, '+' half brightness of the body's tint, '.' black.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/surface/symbol_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "chart/surface/colour.h"

namespace sdro {

namespace {

struct tsymbol_art {
  int id;
  tcolour tint;
  // Only the first `size` rows are read, where size is the first row's length. A figure must
  // therefore have as many rows as its first row has characters.
  std::array<std::string_view, 9> rows;  // only the first `size` rows are used
};

// clang-format off
constexpr tsymbol_art kArt[] = {
    {231, tcolour::rgb(235, 235, 175), {"#...#",
                                       ".###.",
                                       ".#.#.",
                                       ".###.",
                                       "..#.."}},
    {232, tcolour::rgb(255, 255, 215), {"..###..",
                                       ".#...#.",
                                       ".#...#.",
                                       "..###..",
                                       "...#...",
                                       ".#####.",
                                       "...#..."}},
    {233, tcolour::rgb(255, 150, 120), {"...####",
                                       ".....##",
                                       "....#.#",
                                       ".###...",
                                       "#...#..",
                                       "#...#..",
                                       ".###..."}},
    {234, tcolour::rgb(255, 215, 160), {".##..#.",
                                       "#..#.#.",
                                       "...#.#.",
                                       "..#..#.",
                                       ".######",
                                       ".....#.",
                                       ".....#."}},
    {235, tcolour::rgb(255, 235, 160), {".#.......",
                                       "###......",
                                       ".#.......",
                                       ".#.###...",
                                       ".##...#..",
                                       ".#....#..",
                                       ".#...#...",
                                       ".....#...",
                                       "......##."}},
    {236, tcolour::rgb(165, 240, 240), {"#..#..#",
                                       "#######",
                                       "#..#..#",
                                       "...#...",
                                       "..###..",
                                       "..#.#..",
                                       "..###.."}},
    {237, tcolour::rgb(160, 190, 255), {"#..#..#",
                                       "#..#..#",
                                       "#..#..#",
                                       ".#####.",
                                       "...#...",
                                       "..###..",
                                       "...#..."}},
    {238, tcolour::rgb(225, 200, 180), {"###..",
                                       "#..#.",
                                       "###..",
                                       "#....",
                                       "####."}},
    {240, tcolour::rgb(215, 215, 215), {"..#..",
                                       ".#+#.",
                                       "#+++#",
                                       ".#+#.",
                                       "..#.."}},
};
// clang-format on

QImage black_image(int size) {
  QImage img(size, size, QImage::Format_RGB32);
  // The background is opaque black, which a bit-or copy leaves unchanged.
  img.fill(0xff000000u);
  return img;
}

QRgb scaled(tcolour c, double f) {
  // The factor is clamped to [0, 1] and each channel is rounded. Tint (255, 150, 120) at 0.5 gives
  // (128, 75, 60).
  f = std::clamp(f, 0.0, 1.0);
  return qRgb(static_cast<int>(c.red() * f + 0.5), static_cast<int>(c.green() * f + 0.5),
              static_cast<int>(c.blue() * f + 0.5));
}

}  // namespace

QImage star_image(int k, int size) {
  // Brighter classes keep more light towards the rim; the one-pixel stars
  // differ by brightness alone.
  static constexpr double kPeak[] = {1.0, 1.0, 1.0, 0.97, 0.94, 0.95, 0.9,
                                     1.0, 0.88, 0.78, 0.95, 0.78, 0.62};
  static constexpr double kRim[] = {0.6, 0.45, 0.6, 0.45, 0.35, 0.5, 0.35,
                                    0.45, 0.35, 0.3, 1.0, 1.0, 1.0};
  QImage img = black_image(size);
  // c is both the centre coordinate and the radius, in pixels.
  const double c = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance from each pixel centre, normalised by c. For size 9 and pixel (4, 4), the centre
      // lies at 4.5, so d = 0.
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;  // 0 centre, 1 rim
      // Pixels at or beyond the rim stay black.
      if (d >= 1.0 && size > 1) continue;
      // The brightness f is kPeak[k] at the centre and falls with d² to kPeak[k] · kRim[k] from d
      // ≈ 0.894 (1.25 d² = 1) outwards. An entry with kRim 1.0 gives a uniform f.
      const double f = kPeak[k] * (1.0 - (1.0 - kRim[k]) * std::min(d * d * 1.25, 1.0));
      img.setPixel(x, y, scaled(farbe::weiss, f));
    }
  }
  return img;
}

QImage body_symbol_image(int id) {
  for (const tsymbol_art& art : kArt) {
    if (art.id != id) continue;
    // The image is square, with its side taken from the width of the first row.
    const int size = static_cast<int>(art.rows[0].size());
    QImage img = black_image(size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const char ch = art.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // '#' paints the full tint and '+' half of it. Every other character leaves the black
        // background.
        if (ch == '#') img.setPixel(x, y, scaled(art.tint, 1.0));
        if (ch == '+') img.setPixel(x, y, scaled(art.tint, 0.5));
      }
    }
    return img;
  }
  // Numbers without art give a default QImage, which is null.
  return {};
}

QImage comet_image() {
  // A bright head low on the left and a widening tail fading to the upper right.
  constexpr int kSize = 13;
  const tcolour head = farbe::weiss;
  const tcolour tail = tcolour::rgb(175, 220, 255);
  QImage img = black_image(kSize);
  const double hx = 3.0;
  const double hy = 10.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double px = x + 0.5 - hx;
      const double py = y + 0.5 - hy;
      // along is the pixel's distance from the head along the direction to the upper right (x up,
      // y down). across is its distance from that axis.
      const double along = (px - py) / std::sqrt(2.0);
      const double across = std::abs(px + py) / std::sqrt(2.0);
      const double r = std::hypot(px, py);
      // Within radius 1.6 of the head, brightness falls from 1.0 to 0.75, and the tail is not
      // tested.
      if (r < 1.6) {
        img.setPixel(x, y, scaled(head, 1.0 - 0.25 * r / 1.6));
        continue;
      }
      const double width = 0.9 + 0.32 * along;
      // Only pixels ahead of the head, at most 13 along and inside the widening band, are tail.
      if (along <= 0 || along > 13.0 || across > width) continue;
      const double f = (1.0 - along / 14.0) * (1.0 - 0.6 * across / width);
      // Take pixel (5, 8): along ≈ 2.83, across ≈ 0.71 and width ≈ 1.80, so f ≈ 0.798 · 0.765 ≈
      // 0.61 and the factor is about 0.71. The 0.25 floor keeps even the faint ends of the tail
      // visible.
      img.setPixel(x, y, scaled(tail, 0.25 + 0.75 * f));
    }
  }
  return img;
}

}  // namespace sdro
