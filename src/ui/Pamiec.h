// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of every cache of the program (ui/Srodowisko.h lists them):
// at most `najwiecej` pictures, the one used least recently goes first.
// Whether a kept picture still holds is its owner's question: by its key
// alone, or checked against its file at each use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace grafinka {

template <class Klucz, class Wartosc, class Skrot = std::hash<Klucz>>
class TPamiec {
 public:
  explicit TPamiec(std::size_t najwiecej) : najwiecej_(najwiecej) {}

  // The kept value, marked as used now; nullptr when none.
  Wartosc* Znajdz(const Klucz& k) {
    auto it = m_.find(k);
    if (it == m_.end()) return nullptr;
    it->second.uzycie = ++licznik_;
    return &it->second.wartosc;
  }
  // Keeps the value under the key (replacing what was there); the reference
  // lasts until the next Wstaw or Zapomnij.
  Wartosc& Wstaw(const Klucz& k, Wartosc w) {
    if (m_.size() >= najwiecej_ && !m_.count(k)) UsunNajstarszy();
    TWpis& e = m_[k];
    e.wartosc = std::move(w);
    e.uzycie = ++licznik_;
    return e.wartosc;
  }
  void Zapomnij(const Klucz& k) { m_.erase(k); }
  std::size_t Rozmiar() const { return m_.size(); }

 private:
  struct TWpis {
    Wartosc wartosc{};
    std::uint64_t uzycie = 0;
  };
  void UsunNajstarszy() {
    auto najstarszy = m_.begin();
    for (auto it = m_.begin(); it != m_.end(); ++it)
      if (it->second.uzycie < najstarszy->second.uzycie) najstarszy = it;
    if (najstarszy != m_.end()) m_.erase(najstarszy);
  }

  std::size_t najwiecej_;
  std::unordered_map<Klucz, TWpis, Skrot> m_;
  std::uint64_t licznik_ = 0;
};

}  // namespace grafinka
