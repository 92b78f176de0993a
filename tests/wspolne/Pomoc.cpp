// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Pomoc.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace grafinka::test {

KatalogTymczasowy::KatalogTymczasowy(bool wejdz) : wszedl_(wejdz) {
  std::string wzor = (std::filesystem::temp_directory_path() / "grafinka-XXXXXX").string();
  if (!mkdtemp(wzor.data())) throw std::runtime_error("mkdtemp failed");
  sciezka_ = wzor;
  if (wszedl_) {
    poprzedni_ = std::filesystem::current_path();
    std::filesystem::current_path(sciezka_);
  }
}

KatalogTymczasowy::~KatalogTymczasowy() {
  std::error_code ec;
  if (wszedl_) std::filesystem::current_path(poprzedni_, ec);
  std::filesystem::remove_all(sciezka_, ec);
}

std::vector<unsigned char> CzytajBajty(const std::filesystem::path& plik) {
  std::ifstream f(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ZapiszBajty(const std::filesystem::path& plik, const std::vector<unsigned char>& bajty) {
  std::ofstream f(plik, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

}  // namespace grafinka::test
