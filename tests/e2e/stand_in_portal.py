#!/usr/bin/python3
"""A stand-in for the desktop portal's Settings interface as Debian 12's
xdg-desktop-portal (1.16) offers it, on the session bus the environment names:
Read only (ReadOne came later: it gets UnknownMethod), its value wrapped in a
second variant as that version wraps it, and SettingChanged.

Usage: stand_in_portal.py light|dark [silent]
SIGUSR1 turns org.freedesktop.appearance color-scheme to dark (1) and SIGUSR2
to no preference (0), each with a SettingChanged. With "silent" it takes the
name and never answers a call. Prints "ready" once it owns the name, and each
call it answers.
"""
import signal
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll"><arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/></method>
    <method name="Read"><arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/></method>
    <signal name="SettingChanged"><arg type="s" name="namespace"/><arg type="s" name="key"/>
      <arg type="v" name="value"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.Settings"

scheme = 1 if sys.argv[1] == "dark" else 0
silent = len(sys.argv) > 2 and sys.argv[2] == "silent"
held = []
connection = None


def on_call(conn, sender, path, iface, method, params, invocation):
    if silent:
        held.append(invocation)  # kept, never answered
        return
    if method == "Read":
        namespace, key = params.unpack()
        if namespace == "org.freedesktop.appearance" and key == "color-scheme":
            # 1.16's Read: the value in a variant, itself in the reply's variant.
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", GLib.Variant("u", scheme)),)))
            print("answered Read color-scheme %d" % scheme, flush=True)
            return
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")
        return
    if method == "ReadAll":
        invocation.return_value(GLib.Variant("(a{sa{sv}})", ({"org.freedesktop.appearance": {
            "color-scheme": GLib.Variant("u", scheme)}},)))
        return
    invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", "No such method")


def on_property(conn, sender, path, iface, name):
    return GLib.Variant("u", 1)


def change(to):
    global scheme
    scheme = to
    connection.emit_signal(None, PATH, IFACE, "SettingChanged",
                           GLib.Variant("(ssv)", ("org.freedesktop.appearance", "color-scheme", GLib.Variant("u", to))))
    connection.flush_sync(None)
    print("changed color-scheme to %d" % to, flush=True)
    return True


def on_bus(conn, name):
    global connection
    connection = conn
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    conn.register_object(PATH, info, on_call, on_property, None)


def on_name(conn, name):
    print("ready", flush=True)


def on_lost(conn, name):
    print("could not own %s" % name, file=sys.stderr, flush=True)
    loop.quit()


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 on_bus, on_name, on_lost)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, lambda: change(1))
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, lambda: change(0))
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit() or False)
loop.run()
