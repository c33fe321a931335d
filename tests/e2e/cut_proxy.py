#!/usr/bin/python3
"""A stand-in for the CUPS socket that fails a connection in the middle of a job.

Listens on a Unix socket and relays every connection to the real CUPS socket;
a connection that has carried LIMIT bytes towards CUPS (a page being
sent; the small requests before it stay under) is cut off at once, or with
"stall" left hanging: nothing more goes either way, as with a scheduler that
has stopped answering in the middle of the page. With "mute" the page goes
through whole and CUPS's answer to it comes back, and from then on no request
reaches CUPS on any connection, so none is answered: a scheduler that stops
just after it took the page. With "slow=SECONDS" nothing is cut: every answer
of CUPS is held for SECONDS before it goes on, a scheduler that is slow but
never silent for longer; with "slowget=SECONDS" only the answers to GET
requests (the printer's PPD file that Qt fetches) are held.

Usage: cut_proxy.py LISTEN_PATH CUPS_PATH LIMIT [stall|mute|slow=SECONDS|slowget=SECONDS]
"""
import os
import socket
import sys
import threading
import time

listen_path, cups_path, limit = sys.argv[1], sys.argv[2], int(sys.argv[3])
stall = len(sys.argv) > 4 and sys.argv[4] == "stall"
mute = len(sys.argv) > 4 and sys.argv[4] == "mute"
mode = sys.argv[4] if len(sys.argv) > 4 else ""
slow = float(mode.split("=")[1]) if mode.startswith(("slow=", "slowget=")) else None
only_get = mode.startswith("slowget=")
muted = threading.Event()


def relay(client):
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(cups_path)
    done = threading.Event()

    page_sent = threading.Event()
    gets = []  # for each request on this connection in turn: was it a GET?

    def pump(source, sink, counted):
        carried = 0
        try:
            while not done.is_set():
                data = source.recv(65536)
                if not data:
                    break
                if slow is not None:
                    if counted and data[:8].split(b" ")[0] in (b"GET", b"POST", b"PUT", b"HEAD"):
                        gets.append(data.startswith(b"GET "))
                    if not counted and data.startswith(b"HTTP/1.") and not data.startswith(b"HTTP/1.1 100"):
                        was_get = gets.pop(0) if gets else False
                        if was_get or not only_get:
                            print("holding an answer for %g s" % slow, flush=True)
                            time.sleep(slow)
                    sink.sendall(data)
                    continue
                if mute:
                    if counted and muted.is_set():
                        continue  # nothing reaches a "stopped" CUPS, so nothing more comes from it
                    carried += len(data) if counted else 0
                    if counted and carried > limit:
                        page_sent.set()
                    if not counted and page_sent.is_set() and b"HTTP/1.1 200" in data and not muted.is_set():
                        # The rest of this answer still comes; no request after it gets through.
                        # Muted before the answer goes on: a program that asks again the
                        # moment it has the answer must not slip a request past the mute.
                        print("muted CUPS after it answered the page", flush=True)
                        muted.set()
                    sink.sendall(data)
                    continue
                carried += len(data) if counted else 0
                if counted and carried > limit:
                    # Up to the limit goes on, so CUPS is left in the middle of
                    # the page's data: had the last piece ended right after an
                    # HTTP chunk's header, CUPS would take the page as empty
                    # and refuse it at once, not wait for the rest.
                    sink.sendall(data[:len(data) - (carried - limit)])
                    carried = limit
                    if stall:
                        print("stalled a connection after %d bytes" % carried, flush=True)
                        done.wait()
                        return
                    print("cut a connection after %d bytes" % carried, flush=True)
                    break
                sink.sendall(data)
        except OSError:
            pass
        if counted:
            print("a connection carried %d bytes" % carried, flush=True)
        done.set()
        for s in (client, upstream):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    threading.Thread(target=pump, args=(client, upstream, True), daemon=True).start()
    threading.Thread(target=pump, args=(upstream, client, False), daemon=True).start()


if os.path.exists(listen_path):
    os.unlink(listen_path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(listen_path)
server.listen(16)
print("ready", flush=True)
while True:
    connection, _ = server.accept()
    relay(connection)
