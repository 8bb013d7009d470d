#include "WindowRaise.h"

#include <QGuiApplication>

#if defined(PLX_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

bool windowHasPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom, qint64 pid)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool match = false;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        match = *static_cast<const quint32*>(xcb_get_property_value(r)) == quint32(pid);
    std::free(r);
    return match;
}

// Client windows sit right under the root, or one or two levels down inside a
// window manager's frames.
void findWindows(xcb_connection_t* c, xcb_window_t parent, int depth, xcb_atom_t pidAtom, qint64 pid,
                 std::vector<xcb_window_t>& found)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
        if (windowHasPid(c, children[i], pidAtom, pid))
            found.push_back(children[i]);
        else if (depth < 3)
            findWindows(c, children[i], depth + 1, pidAtom, pid, found);
    }
    std::free(tree);
}

bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return v;
}

std::size_t propertyLength(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    const std::size_t n = r ? std::size_t(xcb_get_property_value_length(r)) : 0;
    std::free(r);
    return n;
}

bool hasWindowType(xcb_connection_t* c, xcb_window_t w, xcb_atom_t typeAtom, const std::vector<xcb_atom_t>& types)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 16), nullptr);
    bool any = false, match = false;
    if (r && r->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        any = n > 0;
        for (int i = 0; i < n && !match; ++i)
            for (xcb_atom_t t : types)
                match = match || atoms[i] == t;
    }
    std::free(r);
    return !any || match;
}

// A window the program hid that a person would call its window: a titled,
// managed top level of a normal or dialog type, not a menu, a tip or the
// toolkit's 1 x 1 helper windows.
bool hiddenMainWindow(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool candidate = a && a->map_state == XCB_MAP_STATE_UNMAPPED && !a->override_redirect
        && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
    std::free(a);
    if (!candidate)
        return false;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const bool sized = g && g->width > 1 && g->height > 1;
    std::free(g);
    if (!sized)
        return false;
    if (propertyLength(c, w, XCB_ATOM_WM_NAME) == 0 && propertyLength(c, w, atom(c, "_NET_WM_NAME")) == 0)
        return false;
    return hasWindowType(c, w, atom(c, "_NET_WM_WINDOW_TYPE"),
                         {atom(c, "_NET_WM_WINDOW_TYPE_NORMAL"), atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")});
}

} // namespace

bool raiseWindowOfProcess(qint64 pid)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const xcb_atom_t activeAtom = atom(c, "_NET_ACTIVE_WINDOW");
    std::vector<xcb_window_t> found;
    findWindows(c, screen->root, 0, pidAtom, pid, found);
    // A program that hid all its windows (a dictionary hides itself on Esc)
    // gets its own windows shown again, as its user would.
    std::vector<xcb_window_t> targets;
    for (xcb_window_t w : found)
        if (viewable(c, w))
            targets.push_back(w);
    if (targets.empty()) {
        for (xcb_window_t w : found)
            if (hiddenMainWindow(c, w)) {
                xcb_map_window(c, w);
                targets.push_back(w);
            }
        // A round trip: without a window manager the windows are mapped now.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    for (xcb_window_t w : targets) {
        // A window manager activates on this request (2: on the user's behalf);
        // without one, raising and focusing is all there is.
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = activeAtom;
        ev.data.data32[0] = 2;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        // A window a window manager has yet to map cannot take the focus.
        if (viewable(c, w))
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    return !found.empty();
}

#else

bool raiseWindowOfProcess(qint64)
{
    return false;
}

#endif
