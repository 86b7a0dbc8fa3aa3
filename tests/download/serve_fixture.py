#!/usr/bin/env python3
"""Serves a folder over HTTP on 127.0.0.1 for the download tests.

Usage: serve_fixture.py FOLDER. Binds a free port, prints it as the first line of standard
output and serves until killed. Files answer as they are, except below /truncated/: there the
answer announces the whole file but sends only half of it and closes the connection; and below
/slow/: there the file comes in pieces of 4 KB every 50 ms.
"""
import functools
import http.server
import os
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        for prefix in ("/truncated/", "/slow/"):
            if self.path.startswith(prefix):
                self.send_special(prefix, self.translate_path("/" + self.path[len(prefix):]))
                return
        super().do_GET()

    def send_special(self, prefix, path):
        try:
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.close_connection = True
        try:
            if prefix == "/truncated/":
                self.wfile.write(body[: len(body) // 2])
            else:
                for at in range(0, len(body), 4096):
                    self.wfile.write(body[at : at + 4096])
                    self.wfile.flush()
                    time.sleep(0.05)
            self.wfile.flush()
        except OSError:
            pass  # the client went away

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
