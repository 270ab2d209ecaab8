// The drawing surface: the primitives of one chart frame at the default
// bitmap size (1200 + 22 pixels square). For 60 redraws a second a whole
// frame has about 16 ms.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "chart/surface/raster_surface.h"
#include "chart/surface/recording_surface.h"
#include "chart/surface/symbols.h"

namespace {

using namespace sdro;

// The bitmap is the chart plus a 22-pixel margin: 1200 + 22 = 1222.
constexpr int kBitmap = 1222;
constexpr int kChart = 1200;

// Drawing text needs a QGuiApplication. It is created once as a static and falls back to the
// offscreen platform only when none is set, so it runs without a display. argc and argv are static
// because the application keeps referring to them for its lifetime.
void ensure_gui() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_surface";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

struct Star {
  int x, y, radius, bitmap;
};

// The fixed seed gives every run the same stars. Positions from 10 to 1190 keep a disc of radius
// up to 4 inside the chart, and a radius of 0 stands for a single pixel.
std::vector<Star> stars(int n) {
  std::mt19937 gen(42);
  std::uniform_int_distribution<int> pos(10, kChart - 10);
  std::uniform_int_distribution<int> rad(0, 4);
  std::uniform_int_distribution<int> bmp(kFirstStarBitmap, kLastStarBitmap);
  std::vector<Star> out;
  for (int i = 0; i < n; ++i) out.push_back({pos(gen), pos(gen), rad(gen), bmp(gen)});
  return out;
}

// Polylines of 51 points (50 segments) wandering over the chart.
std::vector<std::vector<tpixel_point>> lines(int segments) {
  // The fixed seed makes every run draw the same lines.
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> pos(0, kChart);
  std::uniform_int_distribution<int> step(-12, 12);
  std::vector<std::vector<tpixel_point>> out;
  // Builds one polyline per started block of 50 segments: 5000 gives 100 lines, and 120 would give
  // 3. Steps of up to 12 pixels can carry a line past the chart edge.
  for (int done = 0; done < segments; done += 50) {
    std::vector<tpixel_point> line{{pos(gen), pos(gen)}};
    for (int i = 0; i < 50; ++i) {
      line.push_back({line.back().x + step(gen), line.back().y + step(gen)});
    }
    out.push_back(std::move(line));
  }
  return out;
}

void draw_stars(Zeichenflaeche& s, const std::vector<Star>& all) {
  s.set_pen(stock::white_pen);
  s.set_brush(stock::white_brush);
  for (const Star& st : all) {
    if (st.radius == 0) {
      s.set_pixel(st.x, st.y, farbe::weiss);
    } else {
      // The box is one pixel larger on the right and bottom. Radius 2 at (100, 100) gives 98..103
      // on each axis.
      s.ellipse(st.x - st.radius, st.y - st.radius, st.x + st.radius + 1, st.y + st.radius + 1);
    }
  }
}

void draw_lines(Zeichenflaeche& s, const std::vector<std::vector<tpixel_point>>& all, const tpen& pen) {
  s.set_pen(pen);
  for (const auto& l : all) s.polyline(l);
}

void draw_labels(Zeichenflaeche& s, int n) {
  s.set_font(tfont_spec{"DejaVu Sans", 8, 0});
  s.set_text_colour(farbe::grau);
  s.set_background_mode(tbackground_mode::transparent);
  s.set_text_align(thalign::left, tvalign::baseline);
  // Spreads the labels over x 20..1119 and y 20..1169. For example, i = 30 gives (30, 460).
  for (int i = 0; i < n; ++i) s.text_out(20 + (i * 37) % 1100, 20 + (i * 53) % 1150, "Beteigeuze 0.5 mag");
}

void BM_ClearBitmap(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  for (auto _ : state) s.fill_rect(0, 0, kBitmap, kBitmap, tbrush::solid(tcolour::rgb(10, 0, 56)));
}
BENCHMARK(BM_ClearBitmap)->Unit(benchmark::kMicrosecond);

void BM_StarDiscs10k(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  const auto all = stars(10000);
  for (auto _ : state) draw_stars(s, all);
}
BENCHMARK(BM_StarDiscs10k)->Unit(benchmark::kMicrosecond);

void BM_StarBitmapsOr10k(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  const auto all = stars(10000);
  for (auto _ : state) {
    for (const Star& st : all) {
      // Shifts the symbol by its half size so that it is centred on the star. It is ORed into the
      // pixels already there.
      const int h = symbol_half_size(st.bitmap);
      s.draw_bitmap(st.x - h, st.y - h, symbol_bitmap(st.bitmap), traster_op::bit_or);
    }
  }
}
BENCHMARK(BM_StarBitmapsOr10k)->Unit(benchmark::kMicrosecond);

void BM_PolylineSegments5k(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  const auto all = lines(5000);
  // The argument selects the pen: 0 solid, 1 dotted, 2 solid and 3 pixels wide.
  const tpen pen = state.range(0) == 0 ? tpen::solid(farbe::grau)
                  : state.range(0) == 1 ? tpen::dotted(farbe::grau)
                                        : tpen::solid(farbe::grau, 3);
  for (auto _ : state) draw_lines(s, all, pen);
}
BENCHMARK(BM_PolylineSegments5k)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"solid0_dotted1_wide2"})
    ->Unit(benchmark::kMicrosecond);

void BM_Labels500(benchmark::State& state) {
  // Text drawing needs the application set up before the first label.
  ensure_gui();
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  for (auto _ : state) draw_labels(s, 500);
}
BENCHMARK(BM_Labels500)->Unit(benchmark::kMicrosecond);

// The ground of the local horizon: the chart circle XOR a 361-point profile.
void BM_LocalHorizonRegion(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  std::vector<tpixel_point> profile;
  for (int i = 0; i <= 360; ++i) {
    // Gives a horizon altitude of 10 ± 8 degrees, mapped so that 90 degrees is the chart centre: r
    // = (90 − alt) / 90 × 600. For i = 0, alt is 10, r is 533.3, and the point is (600, 1133).
    const double r = (90 - (10 + 8 * std::sin(i * 0.1))) / 90 * 600;
    profile.push_back({600 + static_cast<int>(r * std::sin(i * M_PI / 180)),
                       600 + static_cast<int>(r * std::cos(i * M_PI / 180))});
  }
  for (auto _ : state) {
    // The XOR of the disc and the profile polygon leaves the area between the profile and the
    // chart circle.
    s.fill_region(tregion::ellipse(1, 1, kChart, kChart) ^ tregion::polygon(profile),
                  stock::gray_brush);
  }
}
BENCHMARK(BM_LocalHorizonRegion)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholeBitmap(benchmark::State& state) {
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  // Alternates the direction of the fill. Even iterations clear to black and fill black with grey;
  // odd ones fill that grey back with black. Each iteration therefore floods the whole bitmap, and
  // the clear runs only on every other iteration.
  bool flip = false;
  for (auto _ : state) {
    const tcolour from = flip ? farbe::grau : farbe::schwarz;
    if (!flip) s.fill_rect(0, 0, kBitmap, kBitmap, stock::black_brush);
    s.set_brush(tbrush::solid(flip ? farbe::schwarz : farbe::grau));
    benchmark::DoNotOptimize(s.flood_fill(600, 600, from, tflood_mode::surface));
    flip = !flip;
  }
}
BENCHMARK(BM_FloodFillWholeBitmap)->Unit(benchmark::kMicrosecond);

// A dense horizon chart: clear, 10,000 stars, 5,000 line segments, 300 labels.
void typical_frame(Zeichenflaeche& s, const std::vector<Star>& st,
                   const std::vector<std::vector<tpixel_point>>& ln) {
  // Uses the same background colour as BM_ClearBitmap, so that cost is part of the frame.
  s.fill_rect(0, 0, kBitmap, kBitmap, tbrush::solid(tcolour::rgb(10, 0, 56)));
  s.set_pen(tpen::solid(tcolour::rgb(160, 160, 160)));
  s.set_brush(stock::null_brush);
  s.ellipse(0, 0, kChart, kChart);
  draw_lines(s, ln, tpen::solid(farbe::rot));
  draw_stars(s, st);
  draw_labels(s, 300);
}

void BM_TypicalFrame(benchmark::State& state) {
  ensure_gui();
  QImage img(kBitmap, kBitmap, QImage::Format_RGB32);
  traster_surface s(img);
  const auto st = stars(10000);
  const auto ln = lines(5000);
  for (auto _ : state) typical_frame(s, st, ln);
}
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMillisecond);

void BM_TypicalFrameRecorded(benchmark::State& state) {
  const auto st = stars(10000);
  const auto ln = lines(5000);
  for (auto _ : state) {
    // A fresh surface each iteration keeps recorded calls from piling up across iterations.
    // Reading the call count keeps the recording from being optimised away.
    trecording_surface s;
    typical_frame(s, st, ln);
    benchmark::DoNotOptimize(s.calls().size());
  }
}
BENCHMARK(BM_TypicalFrameRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
