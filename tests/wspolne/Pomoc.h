// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test helpers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace grafinka::test {

// A fresh temporary folder, removed with the object. The process's current
// folder is switched to it while the object lives (the program opens its
// files by bare name in the current folder).
class KatalogTymczasowy {
 public:
  explicit KatalogTymczasowy(bool wejdz = true);
  ~KatalogTymczasowy();
  KatalogTymczasowy(const KatalogTymczasowy&) = delete;
  KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;
  const std::filesystem::path& sciezka() const { return sciezka_; }

 private:
  std::filesystem::path sciezka_;
  std::filesystem::path poprzedni_;
  bool wszedl_;
};

// Runs build/grafinka-plik with the arguments in the current folder; its
// standard output and error land in files there and come back here. Its
// standard input is `wejscie` (never the terminal).
struct TWynikNarzedzia {
  int kod = -1;
  std::string wyjscie, bledy;
};
TWynikNarzedzia UruchomGrafinkaPlik(std::vector<std::string> argumenty, const std::string& wejscie = {});

std::vector<unsigned char> CzytajBajty(const std::filesystem::path& plik);
void ZapiszBajty(const std::filesystem::path& plik, const std::vector<unsigned char>& bajty);

}  // namespace grafinka::test
