// The marks of an orbit track: every point and every n-th instant's label
// where the chart holds still; on the horizon chart, dots and labels of one
// body closer than a pixel merged; marks appended step by step equal the
// marks of the whole track; a changed track or rule starts them afresh.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/constants.h"
#include "chart/bodies/track_marks.h"
#include "chart/projection.h"
#include "chart/viewport.h"

namespace sdro {
namespace {

constexpr double kJd0 = 2460325.5;  // 2024-01-15 0h UT

/// Angular distance in degrees.
double separation(const tplanetenbahnsatz& a, const tplanetenbahnsatz& b) {
  const double d1 = a.dec * kDegToRad, d2 = b.dec * kDegToRad;
  const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos((a.ra - b.ra) * kDegToRad);
  return std::acos(std::min(1.0, c)) / kDegToRad;
}

/// `instants` instants 0.001 days apart; each body moves `rate` degrees of
/// right ascension per instant from its own start.
void record(ttrack_list& track, const std::vector<std::string>& bodies, int first, int instants,
            double rate) {
  for (int i = first; i < first + instants; ++i) {
    for (std::size_t b = 0; b < bodies.size(); ++b) {
      add_track_point(track, {bodies[b], 40.0 * static_cast<double>(b) + rate * i, 10.0, 2024, kJd0 + 0.001 * i});
    }
  }
}

ttrack_mark_rules rules(double merge_distance, int interval = 3) {
  ttrack_mark_rules r;
  r.labels.intervall = interval;
  r.labels.name_einmal = true;
  r.merge_distance = merge_distance;
  return r;
}

void expect_same_marks(std::span<const ttrack_mark> a, std::span<const ttrack_mark> b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].point, b[i].point);
    EXPECT_EQ(a[i].colour_index, b[i].colour_index);
    EXPECT_EQ(a[i].dot, b[i].dot);
    EXPECT_EQ(a[i].labelled, b[i].labelled);
    EXPECT_EQ(a[i].label, b[i].label);
  }
}

TEST(TrackMarks, WhereTheChartHoldsStillEveryPointIsDrawnAndEveryNthInstantLabelled) {
  ttrack_list track;
  record(track, {"Mars", "Pluto", "Ceres"}, 0, 7, 0.0001);
  struct tcase {
    bool pluto_shown;
    std::size_t marks;
  };
  for (const tcase c : {tcase{true, 21}, tcase{false, 14}}) {
    SCOPED_TRACE(c.pluto_shown);
    ttrack_mark_rules r = rules(0.0);
    r.pluto_shown = c.pluto_shown;
    ttrack_marks marks;
    marks.update(track, r);
    ASSERT_EQ(marks.marks().size(), c.marks);
    for (const ttrack_mark& m : marks.marks()) {
      const tplanetenbahnsatz& p = *track.object(m.point);
      const int instant = static_cast<int>(std::lround((p.jd - kJd0) / 0.001));
      EXPECT_TRUE(c.pluto_shown || p.name != "Pluto");
      EXPECT_TRUE(m.dot);
      EXPECT_EQ(m.labelled, instant % 3 == 0) << p.name << " at instant " << instant;
      EXPECT_EQ(m.colour_index, p.name == "Mars" ? 29 : p.name == "Pluto" ? 34 : 36);
      if (m.labelled) {
        EXPECT_EQ(m.label, track_label(p.name, instant == 0, r.labels, p.jd, 0.0));
      }
    }
    EXPECT_NE(marks.marks()[0].label.find("MARS"), std::string::npos) << "the first instant names the body";
  }
}

TEST(TrackMarks, MarksAddedStepByStepEqualTheMarksOfTheWholeTrack) {
  for (const double merge : {0.0, 0.05}) {
    SCOPED_TRACE(merge);
    ttrack_list track;
    ttrack_marks stepwise;
    stepwise.update(track, rules(merge));
    const std::uint64_t generation = stepwise.generation();
    for (int step = 0; step < 200; ++step) {
      record(track, {"Mond", "Sonne", "Vesta"}, step, 1, 0.013);
      stepwise.update(track, rules(merge));
    }
    EXPECT_EQ(stepwise.generation(), generation) << "appending never starts the marks afresh";
    ttrack_marks whole;
    whole.update(track, rules(merge));
    expect_same_marks(stepwise.marks(), whole.marks());
  }
}

TEST(TrackMarks, StartAfreshWhenTheTrackIsReplacedOrTheRulesChange) {
  ttrack_list track;
  record(track, {"Mars"}, 0, 10, 0.01);
  ttrack_marks marks;
  marks.update(track, rules(0.0));
  std::uint64_t generation = marks.generation();

  // The same number of points, but other ones: the revision tells.
  track.clear();
  record(track, {"Venus"}, 0, 10, 0.01);
  marks.update(track, rules(0.0));
  EXPECT_NE(marks.generation(), generation);
  ASSERT_EQ(marks.marks().size(), 10u);
  EXPECT_EQ(marks.marks()[0].colour_index, 28);
  generation = marks.generation();

  ttrack_list loaded;
  record(loaded, {"Jupiter"}, 0, 10, 0.01);
  track = std::move(loaded);
  marks.update(track, rules(0.0));
  EXPECT_NE(marks.generation(), generation);
  EXPECT_EQ(marks.marks()[0].colour_index, 30);
  generation = marks.generation();

  ttrack_mark_rules other = rules(0.0);
  other.zone_offset = 2.0;
  marks.update(track, other);
  EXPECT_NE(marks.generation(), generation);
  generation = marks.generation();
  marks.update(track, other);
  EXPECT_EQ(marks.generation(), generation);
}

// On the horizon chart a body's dots and labels closer than the merge
// distance are one: every point still lies within the merge distance of a
// dot of its body, kept dots lie at least that far apart, and bodies are
// never merged with each other.
TEST(TrackMarks, OnTheTurningChartDotsAndLabelsCloserThanAPixelAreMerged) {
  const double merge = 0.1;
  ttrack_list track;
  // Two bodies at one place, a third far off; 0.004° per instant.
  for (int i = 0; i < 1000; ++i) {
    for (const char* name : {"Mond", "Sonne"}) add_track_point(track, {name, 0.004 * i, 5.0, 2024, kJd0 + 0.001 * i});
    add_track_point(track, {"Mars", 200.0 + 0.0005 * i, -5.0, 2024, kJd0 + 0.001 * i});
  }
  ttrack_marks marks;
  marks.update(track, rules(merge, 1));
  for (const char* name : {"Mond", "Sonne", "Mars"}) {
    SCOPED_TRACE(name);
    std::vector<const tplanetenbahnsatz*> dots, labels;
    for (const ttrack_mark& m : marks.marks()) {
      const tplanetenbahnsatz* p = track.object(m.point);
      if (p->name != name) continue;
      if (m.dot) dots.push_back(p);
      if (m.labelled) labels.push_back(p);
    }
    ASSERT_FALSE(dots.empty());
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(dots.front(), track.object(std::string(name) == "Mars" ? 2 : std::string(name) == "Sonne" ? 1 : 0));
    for (std::size_t i = 1; i < dots.size(); ++i) EXPECT_GE(separation(*dots[i - 1], *dots[i]), merge);
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_GE(separation(*labels[i - 1], *labels[i]), merge);
    // Every point of the body lies near a dot (the dots come in order).
    std::size_t d = 0;
    for (const auto& entry : track) {
      const tplanetenbahnsatz& p = *entry.second;
      if (p.name != name) continue;
      while (d + 1 < dots.size() && dots[d + 1]->jd <= p.jd) ++d;
      EXPECT_LT(separation(p, *dots[d]), merge) << p.jd;
    }
  }
  // 4° of the Moon's track in dots about 0.1° apart; Mars moved 0.5°.
  std::size_t moon = 0, mars = 0;
  for (const ttrack_mark& m : marks.marks()) {
    const std::string& n = track.object(m.point)->name;
    moon += n == "Mond" && m.dot;
    mars += n == "Mars" && m.dot;
  }
  EXPECT_NEAR(static_cast<double>(moon), 4.0 / merge, 2.0);
  EXPECT_NEAR(static_cast<double>(mars), 0.5 / merge, 2.0);
}

TEST(TrackMarks, TheMergeDistanceIsAPixelWhereTheHorizonChartStretchesMost) {
  const tviewport vp = make_viewport(1170, 1200, 1, 0);
  const double d = track_merge_distance(tprojection::horizon(vp, tobserver{}));
  // R / 90 pixels per degree on the radial scale, π/2 times that along the
  // horizon (refraction widens it a little more).
  EXPECT_GT(d, 0.0);
  EXPECT_LT(d, 1.0 / (vp.R / 90.0 * kPi / 2.0));
  EXPECT_GT(d, 0.95 / (vp.R / 90.0 * kPi / 2.0));
  for (const tprojection& still : {tprojection::north(vp, 0), tprojection::south(vp, 0),
                                   tprojection::zoom(vp, 10.0, 20.0, 5.0), tprojection::overview(vp, 0)}) {
    EXPECT_EQ(track_merge_distance(still), 0.0);
  }
}

}  // namespace
}  // namespace sdro
