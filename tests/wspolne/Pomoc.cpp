// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Pomoc.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
// Gives tests a scratch folder, child processes with captured streams, whole-file reads and
// writes, checks on PDF files and a folder that refuses writes for a while. UruchomProgram trades
// data with its child through .wejscie, .wyjscie and .bledy in the current folder, so two runs in
// one folder must not overlap, and the later one replaces the files. The PDF functions quote the
// path with Cytuj and read a command line tool's output through Wyjscie, which FolderBezZapisu
// also uses to run chattr.
extern char** environ;
#endif

namespace grafinka::test {

KatalogTymczasowy::KatalogTymczasowy(bool wejdz) : wszedl_(wejdz) {
#ifdef _WIN32
  std::random_device los;
  for (int proba = 0; proba < 100 && sciezka_.empty(); ++proba) {
    const auto p = std::filesystem::temp_directory_path() / ("grafinka-" + std::to_string(los()));
    // create_directory returns false when the folder already exists, so a name taken by another
    // run leads to a new draw.
    if (std::filesystem::create_directory(p)) sciezka_ = p;
  }
  if (sciezka_.empty()) throw std::runtime_error("no temporary folder");
#else
  std::string wzor = (std::filesystem::temp_directory_path() / "grafinka-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in wzor itself, so the buffer must be writable and
  // is read only afterwards.
  if (!mkdtemp(wzor.data())) throw std::runtime_error("mkdtemp failed");
  sciezka_ = wzor;
#endif
  if (wszedl_) {
    // The current folder belongs to the whole process, so the old one is kept for the destructor
    // to return to.
    poprzedni_ = std::filesystem::current_path();
    std::filesystem::current_path(sciezka_);
  }
}

KatalogTymczasowy::~KatalogTymczasowy() {
  std::error_code ec;
  // Leave before removing: Windows does not delete a folder that is a process's current one. The
  // error codes keep the destructor from throwing.
  if (wszedl_) std::filesystem::current_path(poprzedni_, ec);
  std::filesystem::remove_all(sciezka_, ec);
}

namespace {
std::string TrescPliku(const char* plik) {
  std::ifstream f(plik, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
}  // namespace

TWynikNarzedzia UruchomGrafinkaPlik(std::vector<std::string> argumenty, const std::string& wejscie,
                                    const std::vector<std::string>& srodowisko) {
  // The literals are joined at compile time, so GRAFINKA_BUDOWA must be a string literal.
  return UruchomProgram(GRAFINKA_BUDOWA "/grafinka-plik", std::move(argumenty), wejscie, srodowisko);
}

#ifdef _WIN32
namespace {
std::wstring Szeroki(const std::string& s) { return std::filesystem::u8path(s).native(); }

// One argument as the C library of the child splits its command line back.
std::wstring Argument(const std::wstring& a) {
  // An empty argument needs the quotes too, or it would vanish from the command line.
  if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) return a;
  std::wstring w = L"\"";
  std::size_t ukosniki = 0;
  for (wchar_t c : a) {
    if (c == L'\\') {
      ++ukosniki;
      continue;
    }
    // Backslashes count as escapes only before a quote. There n of them become 2n + 1: a\"b is
    // written a\\\"b inside the outer quotes. Before other characters they stay as they are.
    w.append(c == L'"' ? 2 * ukosniki + 1 : ukosniki, L'\\');
    ukosniki = 0;
    w += c;
  }
  // Trailing backslashes stand before the closing quote, so they are doubled to keep it from being
  // escaped.
  w.append(2 * ukosniki, L'\\');
  return w + L"\"";
}

HANDLE Plik(const wchar_t* nazwa, bool doZapisu) {
  // The TRUE makes the handle inheritable; without it the child could not use it as a standard
  // stream.
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  return ::CreateFileW(nazwa, doZapisu ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &sa, doZapisu ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}
}  // namespace
#endif

TWynikNarzedzia UruchomProgram(const std::string& program, std::vector<std::string> argumenty,
                               const std::string& wejscie, const std::vector<std::string>& srodowisko) {
  {
    // The inner scope closes the stream, so the input is fully on disk before the child opens it.
    std::ofstream we(".wejscie", std::ios::binary | std::ios::trunc);
    we << wejscie;
  }
#ifdef _WIN32
  // The child gets its own environment block: this one's with the additions first.
  std::wstring linia = Argument(Szeroki(program.ends_with(".exe") ? program : program + ".exe"));
  for (const std::string& a : argumenty) linia += L" " + Argument(Szeroki(a));
  std::wstring blok;
  for (const std::string& z : srodowisko) blok += Szeroki(z) + L'\0';
  if (wchar_t* e = ::GetEnvironmentStringsW()) {
    for (const wchar_t* p = e; *p; p += std::wcslen(p) + 1) blok += std::wstring(p) + L'\0';
    ::FreeEnvironmentStringsW(e);
  }
  // Each variable ends with a null, and one more null ends the block.
  blok += L'\0';
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = Plik(L".wejscie", false);
  si.hStdOutput = Plik(L".wyjscie", true);
  si.hStdError = Plik(L".bledy", true);
  PROCESS_INFORMATION pi{};
  TWynikNarzedzia w;
  // CreateProcessW may modify the command line, hence the writable linia.data().
  if (::CreateProcessW(nullptr, linia.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT, blok.data(),
                       nullptr, &si, &pi)) {
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD kod = 0;
    ::GetExitCodeProcess(pi.hProcess, &kod);
    w.kod = static_cast<int>(kod);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
  }
  ::CloseHandle(si.hStdInput);
  ::CloseHandle(si.hStdOutput);
  ::CloseHandle(si.hStdError);
  w.wyjscie = TrescPliku(".wyjscie");
  w.bledy = TrescPliku(".bledy");
  return w;
#else
  argumenty.insert(argumenty.begin(), program);
  std::vector<char*> argv;
  // argv points into the strings of argumenty, which must not change from here until the spawn.
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, ".wejscie", O_RDONLY, 0);
  // The additions precede the inherited variables, so a lookup from the front, as getenv does,
  // finds the test's value when a name occurs twice.
  std::vector<std::string> zmienne(srodowisko);
  for (char** e = environ; *e; ++e) zmienne.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& z : zmienne) envp.push_back(z.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_addopen(&akcje, 1, ".wyjscie", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&akcje, 2, ".bledy", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TWynikNarzedzia w;
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus its number, as a shell does: signal 11 gives
    // 139.
    w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&akcje);
  w.wyjscie = TrescPliku(".wyjscie");
  w.bledy = TrescPliku(".bledy");
  return w;
#endif
}

std::vector<unsigned char> CzytajBajty(const std::filesystem::path& plik) {
  std::ifstream f(plik, std::ios::binary);
  // A file that cannot be opened gives an empty vector, just as an empty file does.
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ZapiszBajty(const std::filesystem::path& plik, const std::vector<unsigned char>& bajty) {
  std::error_code ec;
  // Asked before the stream opens, since opening creates the file; an existing file keeps its
  // mode.
  const bool nowy = !std::filesystem::exists(plik, ec);
  {
    std::ofstream f(plik, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
  }
  // A new file is private to its owner, as the programs make one; a test of
  // an earlier version's modes sets them itself.
  if (nowy)
    std::filesystem::permissions(
        plik, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
}

namespace {
// Output of a command run by the shell; the exit code in `kod`.
std::string Wyjscie(const std::string& polecenie, int* kod = nullptr) {
  std::string w;
#ifdef _WIN32
  if (FILE* p = _popen(polecenie.c_str(), "rb")) {
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, p)) > 0) w.append(bufor, n);
    const int s = _pclose(p);
    if (kod) *kod = s;
  }
#else
  if (FILE* p = popen(polecenie.c_str(), "r")) {
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, p)) > 0) w.append(bufor, n);
    int s = pclose(p);
    // When popen fails kod is left untouched, so callers set it to -1 beforehand.
    if (kod) *kod = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
#endif
  return w;
}
std::string Cytuj(const std::filesystem::path& p) {
#ifdef _WIN32
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "\"" + std::string.
  std::string w = "\"";
  w += p.string();
  w += '"';
  return w;
#else
  std::string w = "'";
  // A single quote closes the string, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : p.string()) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
#endif
}
#ifdef _WIN32
const char* const BezBledow = " 2>NUL";
#else
const char* const BezBledow = " 2>/dev/null";
#endif
}  // namespace

std::string TekstPdf(const std::filesystem::path& pdf, int strona) {
  // Page 3 gives " -f 3 -l 3"; zero or less reads the whole document. The lone "-" after the path
  // sends the text to standard output.
  std::string zakres = strona > 0 ? " -f " + std::to_string(strona) + " -l " + std::to_string(strona) : "";
  return Wyjscie("pdftotext -enc UTF-8" + zakres + " " + Cytuj(pdf) + " -" + BezBledow);
}

std::string ObrazyPdf(const std::filesystem::path& pdf) {
  std::string t = Wyjscie("pdfimages -list " + Cytuj(pdf) + " 2>&1");
  // Drops the two heading lines, leaving one line per image; output with fewer lines becomes
  // empty.
  for (int i = 0; i < 2; ++i) t.erase(0, t.find('\n') == std::string::npos ? t.size() : t.find('\n') + 1);
  return t;
}

int StronyPdf(const std::filesystem::path& pdf) {
  std::istringstream s(Wyjscie("pdfinfo " + Cytuj(pdf) + BezBledow));
  std::string linia;
  while (std::getline(s, linia))
    if (linia.rfind("Pages:", 0) == 0) return std::stoi(linia.substr(6));
  // Reached when no "Pages:" line came, for instance because the tool is missing or cannot read
  // the file.
  return -1;
}

bool CzcionkiOsadzone(const std::filesystem::path& pdf) {
  int kod = -1;
  std::istringstream s(Wyjscie("pdffonts " + Cytuj(pdf) + BezBledow, &kod));
  std::string linia;
  int czcionki = 0;
  for (int nr = 0; std::getline(s, linia); ++nr) {
    if (nr < 2) continue;  // the header and its underline
    std::istringstream pola(linia);
    // Fields are counted from the end because the type may be several words. In "F CID TrueType
    // Identity-H yes yes yes 12 0" there are 9 fields, and index 9 - 5 = 4 is emb.
    std::vector<std::string> p{std::istream_iterator<std::string>(pola), {}};
    // name, type words..., encoding, emb, sub, uni, object, ID
    if (p.size() < 7 || p[p.size() - 5] != "yes") return false;
    ++czcionki;
  }
  // A document that lists no fonts does not pass.
  return kod == 0 && czcionki > 0;
}

FolderBezZapisu::FolderBezZapisu(std::filesystem::path folder) : folder_(std::move(folder)) {
#ifdef _WIN32
  // Windows has no mode that stops making files in a folder (that is an ACL):
  // never active there.
#else
  if (geteuid() == 0) {
    // Root is not held back by permission bits, so the immutable attribute is used. Where chattr
    // fails, czynny_ is false and the folder stays writable.
    int kod = -1;
    Wyjscie("chattr +i " + Cytuj(folder_) + " 2>&1", &kod);
    czynny_ = chattr_ = kod == 0;
  } else {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms(0555), ec);
    czynny_ = !ec;
  }
#endif
}

FolderBezZapisu::~FolderBezZapisu() {
  // An immutable folder cannot be deleted, so this object must be destroyed before the
  // KatalogTymczasowy that holds its folder.
  if (chattr_)
    Wyjscie("chattr -i " + Cytuj(folder_) + " 2>&1");
  else if (czynny_) {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms(0755), ec);
  }
}

int Tymczasowe(const std::filesystem::path& folder) {
  int n = 0;
  // Looks at direct entries only, and throws if the folder cannot be opened.
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".tmp";
  return n;
}

}  // namespace grafinka::test
