// Test entry point for code that draws: a QGuiApplication on the offscreen
// platform unless another platform is asked for (QT_QPA_PLATFORM=xcb under Xvfb),
// with a private runtime folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

#include "engine/runtime_folder.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  sdro::use_private_runtime_folder();
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
