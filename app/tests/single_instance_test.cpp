// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QSysInfo>

#include <fstream>

#include "testing/fresh_folder.h"

namespace sdro {
namespace {

// A fresh folder keeps lock files from other tests out of this one.
TEST(SingleInstance, SecondHolderIsRefusedAndALeftOverLockIsTakenOver) {
  const auto dir = sdro::testing::fresh_folder();
  const QString folder = QString::fromStdString(dir.string());
  {
    // Both holders use the same name and folder, so the second one finds the lock that the first
    // still holds.
    const tsingle_instance first(QStringLiteral("test"), folder);
    EXPECT_TRUE(first.first());
    const tsingle_instance second(QStringLiteral("test"), folder);
    EXPECT_FALSE(second.first());
  }
  // The braces ended both holders, so a new holder succeeding shows that the lock is released when
  // its holder is destroyed.
  EXPECT_TRUE(tsingle_instance(QStringLiteral("test"), folder).first()) << "released at the end";

  // The lock of a process that died without releasing it.
  std::ofstream(dir / "crashed.lock") << "2147483000\nsdro\n" << QSysInfo::machineHostName().toStdString() << "\n";
  // The pre-written crashed.lock sits where the name "crashed" keeps its lock, so first() being
  // true shows that the leftover was taken over.
  EXPECT_TRUE(tsingle_instance(QStringLiteral("crashed"), folder).first());
}

}  // namespace
}  // namespace sdro
