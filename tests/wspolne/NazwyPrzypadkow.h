// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the rows of a parameterised test, so that a failure and the ctest
// list say which row it is.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace grafinka::test {

// A row's description as a test name: every character that a test name may
// not hold becomes '_'.
inline std::string NazwaPrzypadku(std::string_view opis) {
  std::string n(opis);
  for (char& z : n)
    if (!std::isalnum(static_cast<unsigned char>(z))) z = '_';
  return n;
}

// Name generator for rows that are an edition (TEdycja): "trygonometryczna", "pelna".
struct PoWydaniu {
  template <typename E>
  std::string operator()(const ::testing::TestParamInfo<E>& i) const {
    return i.param == E::pelna ? "pelna" : "trygonometryczna";
  }
};

// Name generator for INSTANTIATE_TEST_SUITE_P over rows with a `nazwa` field.
struct PoNazwie {
  template <typename P>
  std::string operator()(const ::testing::TestParamInfo<P>& i) const {
    return NazwaPrzypadku(i.param.nazwa);
  }
};

}  // namespace grafinka::test
