// SPDX-License-Identifier: GPL-3.0-or-later
// The label bitmaps in the current folder, where the program loads them.
#pragma once

namespace grafinka::test {

// Copies the label bitmaps of this build into the current folder; a name
// missing from the generated set gets a plain silver 17 x 17 stand-in.
// Failures are fatal test failures: call it in ASSERT_NO_FATAL_FAILURE or SetUp.
void SkopiujEtykiety();

}  // namespace grafinka::test
