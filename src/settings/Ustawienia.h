// SPDX-License-Identifier: GPL-3.0-or-later
// The settings records and the store that moves them between the file
// "Ustawienia.rob" and memory. Records in memory are plain values; their byte
// layout exists only in Serializuj/Deserializuj.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "liczba/Liczba.h"
#include "rodzaje/Rodzaje.h"
#include "settings/OperacjePliku.h"

namespace grafinka {

// Windows-1250 <-> UTF-8. Characters the code page cannot hold become its
// substitute byte 0x1A; bytes decode one to one.
std::string Win1250NaUtf8(std::string_view bajty);
std::string Utf8NaWin1250(std::string_view utf8, bool* bledny = nullptr);
// One code point of UTF-8 from position i, which moves past it; a malformed
// sequence gives -1 and moves one byte.
long NastepnyZnakUtf8(std::string_view u, std::size_t& i);

// Text[N]: a length byte and N Windows-1250 characters.
template <std::size_t N>
struct TTekst {
  std::uint8_t Dlugosc = 0;
  std::array<std::uint8_t, N> Znaki{};

  // The first min(Dlugosc, N) characters (a damaged length byte never reads past N).
  std::string Bajty() const {
    std::size_t l = Dlugosc < N ? Dlugosc : N;
    return std::string(reinterpret_cast<const char*>(Znaki.data()), l);
  }
  std::string Utf8() const { return Win1250NaUtf8(Bajty()); }
  // Stores at most the first N characters; the bytes past the length become 0.
  void UstawBajty(std::string_view b) {
    std::size_t l = b.size() < N ? b.size() : N;
    Znaki.fill(0);
    for (std::size_t i = 0; i < l; ++i) Znaki[i] = static_cast<std::uint8_t>(b[i]);
    Dlugosc = static_cast<std::uint8_t>(l);
  }
  void UstawUtf8(std::string_view u) { UstawBajty(Utf8NaWin1250(u)); }
  bool operator==(const TTekst&) const = default;
};

struct TPytanie {
  TTekst<250> Tresc;
  std::array<TTekst<250>, 4> Odpowiedzi;  // answers 1..4 at indices 0..3
  std::int32_t NrDobrej = 0;              // 1..4, 0 for an empty question
  bool operator==(const TPytanie&) const = default;
};

struct TUstawienia {
  std::array<TLiczba, 10> WartA{}, WartB{}, WartC{}, Rezerwa{};  // elements 1..10 at 0..9
  TLiczba Xmin{}, Xmax{}, Ymin{}, Ymax{};
  std::int32_t Tempo = 0;
  std::int32_t OpcjaWartosci = 0;        // -1 none, 0 "moje", 1 "proponowane"
  std::int32_t OpcjaSkali = 0;           // -1 none, 0 "moja", 1 "proponowana"
  std::array<TTekst<250>, 100> Zadania;  // lines 1..100 at 0..99
  std::array<TPytanie, 10> Pytania;      // questions 1..10 at 0..9
  TTekst<5> Haslo;
  bool operator==(const TUstawienia&) const = default;
};

inline constexpr std::size_t RozmiarRekordu = 38072;
// One record per kind.
inline constexpr int LiczbaRodzajow = LiczbaRodzajowFunkcji;
// Slot 0 of the table in memory: the working copy, no kind's record.
inline constexpr int RekordRoboczy = 0;
constexpr bool JestRekordem(int k) { return k == RekordRoboczy || JestRodzajem(k); }

// Exact layout: little-endian, fields at their offsets, bytes past a text's
// length and the fillers written as 0.
void Serializuj(const TUstawienia& r, std::span<std::uint8_t, RozmiarRekordu> bajty);
// Any bytes are accepted; a length byte above the capacity reads as the capacity.
void Deserializuj(std::span<const std::uint8_t, RozmiarRekordu> bajty, TUstawienia& r);

// The first text of a record's bytes that no save can have written, in Polish
// with what is wrong ("linia zadań 12: długość 255, a pole mieści 250 znaków");
// empty when the record is sound. A text is damaged when its length byte
// exceeds its capacity or its characters hold a control byte (below 0x20; the
// tab, which lessons may hold, excepted). Bytes past the length are not looked at.
std::string UszkodzonePole(std::span<const std::uint8_t, RozmiarRekordu> bajty);

// A damaged record met by a window: what() is the message it shows.
struct EUszkodzonyRekord : EBlad {
  EUszkodzonyRekord(int k, const std::string& pole);
};

// Byte ranges [od, do) of a record that belong to one part of it: a save
// replaces only its own ranges and leaves every other byte as the file has it.
struct TZakres {
  std::size_t od, do_;
};

// The fields that windows load and save, as a save that finds them changed
// in the file names them.
enum class TPoleRekordu { wartosci, granice, tempo, opcje, zadania, pytania };

// A record's fields as a window loaded them from the file, in the bytes a save
// writes (a text without what lies past its length, so only a change of what
// a field holds counts). A save given them compares its own fields in the file
// with them under the lock and writes nothing over a change made since (by
// another copy, an import, the tool). Nothing remembered, nothing compared.
class TWczytanePola {
 public:
  void Zapamietaj(const TUstawienia& r);
  void Zapomnij() { bajty_.reset(); }
  bool Zapamietane() const { return bajty_ != nullptr; }
  // Those of `pola` whose bytes in `r` differ from the remembered ones, in
  // the order given; none when nothing is remembered.
  std::vector<TPoleRekordu> Zmienione(const TUstawienia& r, std::initializer_list<TPoleRekordu> pola) const;
  // The record as remembered (a default record when nothing is).
  void Odczytaj(TUstawienia& r) const;

 private:
  std::shared_ptr<const std::array<std::uint8_t, RozmiarRekordu>> bajty_;
};

// What a save did. When its fields in the file had changed since they were
// loaded (`zmienione`, in the record's order) it wrote nothing, and the
// working copy Rekord(0) holds the record as the file has it.
struct TWynikZapisu {
  std::vector<TPoleRekordu> zmienione;
  bool Zapisany() const { return zmienione.empty(); }
};

// The question a window asks then, in Polish: the kind and each changed field
// named. Its answers: load the file's version into the window (0), or write
// the window's over it (1).
std::string TekstZmianyWPliku(int k, const std::vector<TPoleRekordu>& zmienione);
extern const char* const OdpowiedziNaZmiane[2];

// The settings store: the table Ustawienia[0..11] (0 the working copy) and the
// operations on the file. Every operation that fails throws EBladPliku; what was
// done before the failure stays done.
//
// Every change of the file is one replacement: the new content goes to a
// temporary file in the same folder, is synced and renamed over the old file
// (the target of a symbolic link, keeping mode and owner), and the folder is
// synced; a failure at any step before the rename leaves the old file as it
// was, and a failure of the folder's sync after it is a note, not a failure. An operation
// holds an exclusive lock on the lock file beside the file (PlikBlokady) from
// its open to its close, so it survives the rename; a lock held by another
// copy is waited for up to 2 seconds, then TekstZajety; a file system that
// keeps no locks is used without one, after one note. A path that is not a
// regular file (a device, a pipe, /proc) or a file larger than 11 records is
// refused before anything of it is read.
//
// Before a change, and before any read of a file this user may write, the
// folder and the file are checked: one another user owns or may write is
// refused (OdmowaZapisu), and symbolic links are followed only where nobody
// else could have put them (sys::Rozwiaz), the file then opened O_NOFOLLOW.
//
// A file or folder this user may not write is used read-only: every read
// works, opened for reading only and without the lock (a replacement never
// shows a reader half a file), and every write is "File access denied".
// The lock file of a settings file: ".NAME.blokada" in the folder of its
// final target. Made when first needed and never removed.
std::filesystem::path PlikBlokady(const std::filesystem::path& cel);

// The note given once when the file system refuses every lock.
extern const char* const TekstBezBlokady;
// Why the first ZapiszFunkcje of a kind the table never loaded wrote nothing.
extern const char* const TekstNiewczytany;

class TMagazynUstawien {
 public:
  explicit TMagazynUstawien(std::filesystem::path plik = "Ustawienia.rob", TOperacjePliku* op = nullptr);
  ~TMagazynUstawien();
  TMagazynUstawien(const TMagazynUstawien&) = delete;
  TMagazynUstawien& operator=(const TMagazynUstawien&) = delete;

  // Record k of the table (0..11). The working window changes own values,
  // limits, tempo and options by the named changes below; tasks, test and
  // password change only by the saves.
  TUstawienia& Rekord(int k);
  const TUstawienia& Rekord(int k) const;
  // Whether record k of the table came from the file (by WczytajWszystkie or a save).
  bool Wczytany(int k) const;
  // What UszkodzonePole found when record k of the table (0: the last
  // CzytajRekord) was read from the file; empty for a sound one.
  const std::string& Uszkodzenie(int k) const;
  // Throws EUszkodzonyRekord(k, ...) when the last CzytajRekord found its record damaged.
  void SprawdzOdczytany(int k) const;

  // What the working window changes in record k of the table; ZapiszFunkcje
  // takes it to the file.
  void UstawOpcjeWartosci(int k, std::int32_t opcja);
  void UstawOpcjeSkali(int k, std::int32_t opcja);
  void UstawTempo(int k, std::int32_t tempo);
  // Own value i (0..9) of coefficient a, b or c (0, 1, 2).
  void UstawWartosc(int k, int wspolczynnik, int i, TLiczba v);
  enum class TGranica { Xmin, Xmax, Ymin, Ymax };
  void UstawGranice(int k, TGranica g, TLiczba v);

  // The system calls used from now on (nullptr: the real ones).
  void UstawOperacje(TOperacjePliku* op);

  // Primitive steps. Writes are collected and reach the file, all at once, at
  // Zamknij; a failed operation's writes are dropped with its handle.
  void Otworz();
  void CzytajRekord(int k);  // record k of the file (1-based) into Ustawienia[0]
  void ZapiszRekord(int k);  // Ustawienia[0] into record k of the file
  void Zamknij();
  // The same steps on a record's raw bytes, for tools that must leave every
  // byte they do not own as it was.
  void CzytajSurowy(int k, std::span<std::uint8_t, RozmiarRekordu> bajty);
  void ZapiszSurowy(int k, std::span<const std::uint8_t, RozmiarRekordu> bajty);

  // Operations.
  std::string WczytajHaslo();  // UTF-8 text of record 1's Haslo
  void WczytajWszystkie();
  // The saves read the kind's record from the file under the lock and replace
  // only their own part of it (the tempo only by ZapiszFunkcje); a kind the
  // table never loaded takes everything else from the file first. The first
  // ZapiszFunkcje of such a kind writes nothing and throws EBlad
  // (TekstNiewczytany), keeping the table's values for the next one to write.
  // Each save first compares its own fields in the file with the loaded ones
  // (ZapiszFunkcje with Wczytane(k), the others with `wczytane` when given):
  // changed, nothing is written (TWynikZapisu). A save that writes makes
  // what it wrote the loaded fields.
  TWynikZapisu ZapiszFunkcje(int k);  // own values, limits, options and Tempo
  TWynikZapisu ZapiszZadania(int k, const std::array<TTekst<250>, 100>& zadania,
                             TWczytanePola* wczytane = nullptr);
  // `wpisz` puts the test into the record as the file holds it.
  TWynikZapisu ZapiszTest(int k, const std::function<void(TUstawienia&)>& wpisz,
                          TWczytanePola* wczytane = nullptr);
  // The kind's own values, limits, options and tempo as the table last took
  // them from the file or wrote them: the working window's loaded fields,
  // kept beside the table they live in (a load, the password's reload of
  // every kind and ZapiszFunkcje set them).
  TWczytanePola& Wczytane(int k);
  // The table's kind k takes those fields from `r` (the file's record a
  // refused ZapiszFunkcje found), and they count as loaded.
  void PrzyjmijWlasne(int k, const TUstawienia& r);
  // A window's save that never overwrites a change silently: `zapisz` runs
  // one of the saves above with `wczytane`. When it finds its fields changed,
  // the file's record becomes the loaded one and `zapytaj` gets the question
  // (TekstZmianyWPliku); its answer 0 runs `wczytaj` (the file's version into
  // the window), 1 the save again (asking anew when the file changed once
  // more meanwhile), any other nothing. Whether the window's version was written.
  bool ZapiszPytajac(int k, TWczytanePola& wczytane, const std::function<TWynikZapisu()>& zapisz,
                     const std::function<int(const std::string&)>& zapytaj,
                     const std::function<void()>& wczytaj);
  void ZapiszHaslo(std::string_view utf8);  // first 5 characters
  void CzyscHaslo();
  void UstawDomyslne();
  void ZerujPlik();
  // As ZerujPlik, each kind k's default record first changed by `zmiana`.
  void ZerujPlik(const std::function<void(int k, TUstawienia&)>& zmiana);
  // As ZerujPlik, but refuses with "File exists" (Kod 80) when the file is
  // already there, deciding that in the same step that creates it. A new file
  // is created with mode 0600.
  void UtworzNowy();

  const std::filesystem::path& Plik() const { return plik_; }

  // Whether the file exists and this user may read it but not change it (the
  // file or its folder not writable): asked anew at each call.
  bool TylkoDoOdczytu() const;
  // The modes of the folder and the file stay as they are: the school's
  // shared folder (katalog=), whose modes the school chose, and a file being
  // made. Otherwise an earlier version's file and folder that others may read
  // become this user's alone (0600, 0700) at the first change of the file,
  // with a note.
  void ZachowajTryby(bool zachowaj);
  // Who hears the store's notes (by default standard error): TekstBezBlokady
  // once per store; a change saved whose folder sync failed (it may not
  // survive a power cut); a temporary file that could not be removed.
  void UstawUwageBezBlokady(std::function<void(const std::string&)> uwaga);

 private:
  struct Uchwyt;
  void ZamknijPozostawiony();
  void Uwaga(const std::string& tekst);
  void Uwagi(const std::vector<std::string>& uwagi);
  void Zablokuj();
  void OtworzDoZmiany();
  void Zatwierdz();
  void Utworz(bool tylkoNowy, const std::function<void(int, TUstawienia&)>& zmiana = {});
  TWynikZapisu ZapiszCzesc(int k, std::initializer_list<TZakres> zakresy, bool robocze,
                           std::initializer_list<TPoleRekordu> pola, TWczytanePola* wczytane,
                           const std::function<void(TUstawienia&)>& wpisz);
  void ZapiszHasloBajty(std::string_view bajty);
  TOperacjePliku& Op() const;
  std::filesystem::path plik_;
  TOperacjePliku* op_;
  std::unique_ptr<std::array<TUstawienia, LiczbaRodzajow + 1>> tabela_;
  std::array<bool, LiczbaRodzajow + 1> wczytany_{};
  std::array<TWczytanePola, LiczbaRodzajow + 1> wczytane_;
  std::array<std::string, LiczbaRodzajow + 1> uszkodzenie_{};
  std::unique_ptr<Uchwyt> uchwyt_;
  std::function<void(const std::string&)> uwagaBezBlokady_;
  bool bezBlokadyZgloszono_ = false;
  bool wspolny_ = false;
};

// The records of a settings file read without changing anything: opened for
// reading only, no lock taken, nothing created, so it works on a read-only
// backup. A short file gives the whole records it holds.
struct TOdczytPliku {
  std::vector<TUstawienia> rekordy;      // at most 11
  std::vector<std::string> uszkodzenia;  // one per record: UszkodzonePole, empty when sound
  std::uint64_t bajtow = 0;              // the file's size (regular files)
  bool zwykly = true;
};
TOdczytPliku CzytajPlikDoOdczytu(const std::filesystem::path& plik);

}  // namespace grafinka
