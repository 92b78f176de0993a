// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file on its way to a terminal.
#pragma once

#include <string>
#include <string_view>

namespace grafinka {

// UTF-8 text with every control character (C0, DEL, C1) written as \xHH or
// \u00HH and every byte that is not well-formed UTF-8 as \xHH, so that
// nothing read from a file can move the cursor, recolour or retitle the
// terminal. Everything else stays as it is.
std::string BezpiecznyTekst(std::string_view t);

}  // namespace grafinka
