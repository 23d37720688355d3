// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtHotKey.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMetaObject>

#include <map>
#include <vector>

#ifdef PRAMIK2_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace pramik2 {

unsigned VirtualKeyToKeysym(int key) {
    if (key >= 'A' && key <= 'Z') return static_cast<unsigned>(key - 'A' + 'a');
    if (key >= '0' && key <= '9') return static_cast<unsigned>(key);
    if (key >= 0x70 && key <= 0x87) return 0xFFBEu + static_cast<unsigned>(key - 0x70); // F1..F24
    if (key >= 0x60 && key <= 0x69) return 0xFFB0u + static_cast<unsigned>(key - 0x60); // keypad digits
    switch (key) {
    case 0x08: return 0xFF08; // BackSpace
    case 0x09: return 0xFF09; // Tab
    case 0x0D: return 0xFF0D; // Return
    case 0x13: return 0xFF13; // Pause
    case 0x1B: return 0xFF1B; // Escape
    case 0x20: return 0x20;
    case 0x21: return 0xFF55; // Prior
    case 0x22: return 0xFF56; // Next
    case 0x23: return 0xFF57; // End
    case 0x24: return 0xFF50; // Home
    case 0x25: return 0xFF51; // Left
    case 0x26: return 0xFF52; // Up
    case 0x27: return 0xFF53; // Right
    case 0x28: return 0xFF54; // Down
    case 0x2D: return 0xFF63; // Insert
    case 0x2E: return 0xFFFF; // Delete
    case 0x6A: return 0xFFAA; // keypad *
    case 0x6B: return 0xFFAB; // keypad +
    case 0x6D: return 0xFFAD; // keypad -
    case 0x6E: return 0xFFAE; // keypad decimal
    case 0x6F: return 0xFFAF; // keypad /
    case 0xBA: return ';';
    case 0xBB: return '=';
    case 0xBC: return ',';
    case 0xBD: return '-';
    case 0xBE: return '.';
    case 0xBF: return '/';
    case 0xC0: return '`';
    case 0xDB: return '[';
    case 0xDC: return '\\';
    case 0xDD: return ']';
    case 0xDE: return '\'';
    default: return 0;
    }
}

unsigned ModifiersToX11(int modifiers) {
    unsigned mask = 0;
    if (modifiers & 1) mask |= 8; // Mod1: Alt
    if (modifiers & 2) mask |= 4; // Control
    if (modifiers & 4) mask |= 1; // Shift
    return mask;
}

namespace {

#ifdef PRAMIK2_HAVE_XCB

// Caps Lock and Num Lock change the state the server compares, so each
// combination is grabbed with every setting of the two.
constexpr std::uint16_t kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                        XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t kComparedMasks =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

class X11HotKeyService : public HotKeyService, public QAbstractNativeEventFilter {
  public:
    X11HotKeyService(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11HotKeyService() override {
        // Without the application its X connection is closed already, and
        // the server dropped the grabs with it.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        app->removeNativeEventFilter(this);
        while (!grabs_.empty()) Unregister(grabs_.begin()->first);
    }

    bool Register(int id, int modifiers, int key) override {
        Unregister(id);
        const xcb_keycode_t code = KeycodeOf(VirtualKeyToKeysym(key & 0xFFFF));
        if (code == 0) return false;
        const auto mask = static_cast<std::uint16_t>(ModifiersToX11(modifiers));
        // One combination, one identifier, as the hot keys of other systems.
        for (const auto& [other, grab] : grabs_)
            if (grab.Code == code && grab.Mask == mask) return false;
        std::vector<xcb_void_cookie_t> cookies;
        for (std::uint16_t lock : kLockMasks)
            cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, mask | lock, code,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        bool refused = false;
        for (xcb_void_cookie_t cookie : cookies) {
            // A grab another client holds comes back as an access error.
            if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
                refused = true;
                free(error);
            }
        }
        if (refused) {
            Ungrab(code, mask);
            return false;
        }
        grabs_[id] = Grab{code, mask};
        return true;
    }

    void Unregister(int id) override {
        const auto it = grabs_.find(id);
        if (it == grabs_.end()) return;
        Ungrab(it->second.Code, it->second.Mask);
        grabs_.erase(it);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (key->event != root_) return false;
        for (const auto& [id, grab] : grabs_) {
            if (grab.Code != key->detail || (key->state & kComparedMasks) != grab.Mask) continue;
            // The handler copies, asks and translates: it runs after this
            // event, not inside the window system's event dispatch.
            if (kind == XCB_KEY_PRESS)
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [id = id] { DeliverHotKey(id); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

  private:
    struct Grab {
        xcb_keycode_t Code;
        std::uint16_t Mask;
    };

    void Ungrab(xcb_keycode_t code, std::uint16_t mask) {
        for (std::uint16_t lock : kLockMasks) xcb_ungrab_key(connection_, code, root_, mask | lock);
        xcb_flush(connection_);
    }

    // The first key that gives the keysym, unshifted or shifted.
    xcb_keycode_t KeycodeOf(unsigned keysym) {
        if (keysym == 0) return 0;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, static_cast<xcb_keycode_t>(first),
                                     static_cast<std::uint8_t>(count)),
            nullptr);
        if (!reply) return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        const int per = reply->keysyms_per_keycode;
        xcb_keycode_t found = 0;
        for (int column = 0; column < std::min(per, 2) && found == 0; ++column)
            for (int k = 0; k < count; ++k)
                if (syms[k * per + column] == keysym) {
                    found = static_cast<xcb_keycode_t>(first + k);
                    break;
                }
        free(reply);
        return found;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::map<int, Grab> grabs_;
};

#endif

} // namespace

std::unique_ptr<HotKeyService> MakeX11HotKeyService() {
#ifdef PRAMIK2_HAVE_XCB
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return nullptr;
    return std::make_unique<X11HotKeyService>(connection, screen->root);
#else
    return nullptr;
#endif
}

bool InstallQtHotKeys() {
    InstallHotKeyService(MakeX11HotKeyService());
    return GlobalHotKeysAvailable();
}

bool GlobalHotKeysAvailable() {
    return dynamic_cast<HeadlessHotKeyService*>(&HotKeys()) == nullptr;
}

} // namespace pramik2
