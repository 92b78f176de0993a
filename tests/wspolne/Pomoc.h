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
// `wejscie` is its standard input (never the terminal, so a password prompt
// cannot hang a test); `srodowisko` adds NAME=VALUE entries to its environment.
TWynikNarzedzia UruchomGrafinkaPlik(std::vector<std::string> argumenty, const std::string& wejscie = {},
                                    const std::vector<std::string>& srodowisko = {});
// The same for any program of the build, by its full path.
TWynikNarzedzia UruchomProgram(const std::string& program, std::vector<std::string> argumenty,
                               const std::string& wejscie = {},
                               const std::vector<std::string>& srodowisko = {});

// A test that reads a PDF back with poppler's tools: they run on the Linux
// host, which a program under Wine cannot start and wait for.
#ifdef _WIN32
#define GRAFINKA_PDF_NA_HOSCIE() \
  GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts run on the host, not under Wine"
#else
#define GRAFINKA_PDF_NA_HOSCIE() (void)0
#endif

// The text of a PDF as poppler's pdftotext reads it (page 0: every page),
// and its number of pages.
std::string TekstPdf(const std::filesystem::path& pdf, int strona = 0);
int StronyPdf(const std::filesystem::path& pdf);
// pdfimages -list without its two heading lines: a line per raster image.
std::string ObrazyPdf(const std::filesystem::path& pdf);
// pdffonts: every font of the PDF is embedded (and there is at least one).
bool CzcionkiOsadzone(const std::filesystem::path& pdf);

// How many files named *.tmp the folder holds (what an interrupted save leaves).
int Tymczasowe(const std::filesystem::path& folder);

// A folder nobody may create files in while the object lives. Root ignores
// permissions, so as root the folder is made immutable (chattr +i); others
// get mode 555. Czynny() is false when neither worked.
class FolderBezZapisu {
 public:
  explicit FolderBezZapisu(std::filesystem::path folder);
  ~FolderBezZapisu();
  FolderBezZapisu(const FolderBezZapisu&) = delete;
  FolderBezZapisu& operator=(const FolderBezZapisu&) = delete;
  bool Czynny() const { return czynny_; }

 private:
  std::filesystem::path folder_;
  bool czynny_ = false;
  bool chattr_ = false;
};

std::vector<unsigned char> CzytajBajty(const std::filesystem::path& plik);
// A new file gets mode 0600, as the programs make one.
void ZapiszBajty(const std::filesystem::path& plik, const std::vector<unsigned char>& bajty);

}  // namespace grafinka::test
