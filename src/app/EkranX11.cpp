// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EkranX11.h"

#include <QRect>
#include <QtGlobal>

#ifdef GRAFINKA_XCB
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace grafinka {

#ifndef GRAFINKA_XCB

// Opens a short-lived xcb connection to learn the usable screen size; a build without GRAFINKA_XCB
// answers with an invalid size at once. The environment is checked before connecting, and then a
// chain of early exits in the query gives up with an empty rectangle, which reaches the caller as
// an invalid size. Once a single monitor is known, a missing or malformed work area no longer
// counts as failure: the whole monitor rectangle is used instead.
QSize ObszarEkranuX11(const std::vector<std::string>&) { return {}; }

#else

namespace {

// Whether the application about to be made would use xcb with its default
// scaling: otherwise its answer is not the server's.
bool QtUzyjeX11(const std::vector<std::string>& argumentyQt) {
  // Any option of Qt's (-platform, -display, ...) is left to Qt.
  if (argumentyQt.size() > 1) return false;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  const QByteArray platforma = qgetenv("QT_QPA_PLATFORM");
  if (platforma.isEmpty()) {
    // Qt prefers Wayland in a Wayland session.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
      return false;
  } else if (platforma != "xcb") {
    return false;
  }
  // Being set is enough here, even to an empty value, whereas an empty DISPLAY above counts as
  // unset.
  for (const char* zmienna :
       {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
        "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_XCB_NO_XRANDR"})
    if (qEnvironmentVariableIsSet(zmienna)) return false;
  return true;
}

// xcb hands out replies allocated with malloc, so the owning pointers must release them with free,
// not delete.
struct TZwolnij {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TOdpowiedz = std::unique_ptr<T, TZwolnij>;

xcb_atom_t Atom(xcb_connection_t* c, const char* nazwa) {
  // The 1 asks for an existing atom only: a name the server doesn't know yields XCB_ATOM_NONE
  // instead of being created.
  TOdpowiedz<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr));
  return a ? a->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

QRect Zapytaj(xcb_connection_t* c, int numerEkranu) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < numerEkranu && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem) return {};
  const xcb_window_t korzen = it.data->root;

  // A DPI set for Xft scales Qt's screens.
  TOdpowiedz<xcb_get_property_reply_t> zasoby(xcb_get_property_reply(
      c, xcb_get_property(c, 0, korzen, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20), nullptr));
  if (!zasoby) return {};
  // A root window without this property still gives a reply, with length 0, and the query goes on.
  const int dlugosc = xcb_get_property_value_length(zasoby.get());
  if (dlugosc > 0) {
    const std::string tekst(static_cast<const char*>(xcb_get_property_value(zasoby.get())), dlugosc);
    if (tekst.find("Xft.dpi") != std::string::npos) return {};
  }

  // This block belongs to the connection's cache and must not be freed, hence the plain pointer.
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return {};
  TOdpowiedz<xcb_randr_query_version_reply_t> wersja(
      xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
  if (!wersja || wersja->major_version < 1 || (wersja->major_version == 1 && wersja->minor_version < 5))
    return {};
  TOdpowiedz<xcb_randr_get_monitors_reply_t> monitory(
      xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, korzen, 1), nullptr));
  if (!monitory) return {};
  // The primary monitor, or the first when none is marked.
  QRect ekran;
  bool glowny = false;
  int ile = 0;
  for (auto m = xcb_randr_get_monitors_monitors_iterator(monitory.get()); m.rem;
       xcb_randr_monitor_info_next(&m)) {
    ++ile;
    if (glowny) continue;
    // The first monitor is kept provisionally and a later primary one replaces it; after that the
    // loop only counts.
    if (m.data->primary || ekran.isNull()) {
      ekran = QRect(m.data->x, m.data->y, m.data->width, m.data->height);
      glowny = m.data->primary;
    }
  }
  if (ile == 0 || ekran.isEmpty()) return {};
  // Several screens: Qt has its own rules for their work areas.
  if (ile > 1) return {};

  // The window manager's work area of the first desktop, as Qt reads it.
  const xcb_atom_t obszarRoboczy = Atom(c, "_NET_WORKAREA");
  if (obszarRoboczy == XCB_ATOM_NONE) return ekran;
  TOdpowiedz<xcb_get_property_reply_t> obszar(xcb_get_property_reply(
      c, xcb_get_property(c, 0, korzen, obszarRoboczy, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  // Four 32-bit values, x, y, width and height, take 16 bytes; anything shorter must not be
  // indexed below.
  if (!obszar || obszar->type != XCB_ATOM_CARDINAL || obszar->format != 32 ||
      xcb_get_property_value_length(obszar.get()) < 16)
    return ekran;
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(obszar.get()));
  const QRect roboczy(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                      static_cast<int>(v[3]));
  if (roboczy.width() <= 0 || roboczy.height() <= 0) return ekran;
  // A 1920 x 1080 monitor at 0,0 with a work area of 0,27,1920,1053 gives 1920 x 1053.
  return ekran & roboczy;
}

}  // namespace

QSize ObszarEkranuX11(const std::vector<std::string>& argumentyQt) {
  if (!QtUzyjeX11(argumentyQt)) return {};
  int numerEkranu = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &numerEkranu);
  QRect wynik;
  if (c && !xcb_connection_has_error(c)) wynik = Zapytaj(c, numerEkranu);
  // xcb_connect returns an object even when connecting fails, so it's released on both paths.
  if (c) xcb_disconnect(c);
  return wynik.isValid() ? wynik.size() : QSize();
}

#endif

}  // namespace grafinka
